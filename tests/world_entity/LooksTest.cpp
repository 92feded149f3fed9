// The equipment look: the main player's precedence (fishing rod, type-10 fashion), other
// players' hidden weapons, clothes and wings, the change primitives; follower records.
#include <gtest/gtest.h>

#include "EntityTestKit.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/EquipModelMgr.h"

using namespace entity_test;

namespace {

class LooksTest : public EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE,STYLE\n1,100,77\n2,100,21\n3,200,31\n4,110,41\n");
        Store<T_base_fashion>("FashionContainer", "ID,TYPE,STYLE\n501,1,51\n510,10,60\n502,2,52\n504,4,54\n");
        CharacterGene::LookValues = []() -> const ModelLookValues& {
            static const ModelLookValues v{.FishRodID = {77}};
            return v;
        };
    }
    void TearDown() override {
        CharacterGene::LookValues = nullptr;
        EquipModelMgr::GetMainPlayerLookSources = nullptr;
        EquipModelMgr::GetOtherPlayersDisplay = nullptr;
        EntityFixture::TearDown();
    }
    BaseController* Make(eObjectType type) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create("p");
        BaseController* bc = go->AddComponent<MovCharacterController>().get();
        bc->ObType = type;
        bc->MainObject = go;
        bc->CacheTrans = go->transform();
        bc->InitComponents();
        bc->components->attr->mBaseAttrib = &attr;
        bc->IsInitial = true;
        return bc;
    }
    BaseAttrInfo attr;
};

TEST_F(LooksTest, MainPlayerLookPrecedence) {
    MainPlayerLookSources src;
    EquipModelMgr::GetMainPlayerLookSources = [&] { return src; };
    BaseController* me = Make(eObjectType::MajorCharacter);
    EquipModelMgr& look = *me->components->equipModelMgr;
    const struct {
        std::vector<int> items;
        int fashion1, fashion10, buffWeapon;
        int wantWeapon;
    } cases[] = {
        {{2}, 0, 0, 0, 21},      // the equipped weapon
        {{1, 2}, 0, 0, 0, 77},   // a rod stays over a later weapon
        {{1}, 501, 0, 0, 77},    // and over a type-1 fashion weapon
        {{1}, 0, 0, 90, 77},     // and over a weapon buff
        {{1}, 0, 510, 0, 60},    // a type-10 fashion replaces it
        {{2}, 501, 0, 0, 51},    // a type-1 fashion replaces a plain weapon
        {{2}, 0, 0, 90, 90},     // as a weapon buff does
    };
    for (const auto& c : cases) {
        src = {};
        src.equippedItemIds = c.items;
        src.equipFashionId[0] = c.fashion1;
        src.equipFashionId[9] = c.fashion10;
        src.buffRightWeapon = c.buffWeapon;
        EXPECT_EQ(look.GetRightModelStyle().RightWeaponStyle, c.wantWeapon) << c.fashion1 << "/" << c.fashion10;
    }
    // Wings from the wing data unless a type-4 fashion is worn.
    src = {};
    src.wingModelId = 8;
    EXPECT_EQ(look.GetRightModelStyle().WingsStyle, 8);
    src.equipFashionId[3] = 504;
    EXPECT_EQ(look.GetRightModelStyle().WingsStyle, 54);
}

TEST_F(LooksTest, OtherPlayersWeaponsClothesAndWingsFollowTheDisplaySettings) {
    OtherPlayersDisplay display;
    display.Shieldingweapons = {101, 102, 103, 104};
    EquipModelMgr::GetOtherPlayersDisplay = [&] { return display; };
    BaseController* other = Make(eObjectType::RemoteCharacter);
    EquipModelMgr& look = *other->components->equipModelMgr;
    RemoteLookRecord r;
    r.equips = {2, 3, 4};
    r.CurrnWingWear = 9;
    const struct {
        int career;
        bool showWeapon, showCloth, showWing;
        int weapon, cloth, wing;
    } cases[] = {
        {2, true, true, true, 21, 31, 9},
        {2, false, true, true, 102, 31, 9},
        {3, false, false, false, 103, 0, 0},
        {6, false, true, true, 21, 31, 9},  // no substitute for this career: its own weapon
    };
    for (const auto& c : cases) {
        attr.CAREER = c.career;
        display.ShowOtherWeapon = c.showWeapon;
        display.ShowOtherCloth = c.showCloth;
        display.ShowOtherWing = c.showWing;
        look.RemoterRefreshEquips(r);
        EXPECT_EQ(look._showRightWeaponStyle, c.weapon) << c.career;
        EXPECT_EQ(look._showClothStyle, c.cloth) << c.career;
        EXPECT_EQ(look._showWingsStyle, c.wing) << c.career;
        EXPECT_EQ(look._showLeftWeaponStyle, 41);  // never hidden
    }
    // A faker ignores the settings.
    r.Faker = true;
    attr.CAREER = 2;
    display = {};
    look.RemoterRefreshEquips(r);
    EXPECT_EQ(look._showRightWeaponStyle, 21);
    EXPECT_EQ(look._showClothStyle, 31);
}

TEST_F(LooksTest, ChangePrimitives) {
    Rows("4,body01,,,,0\n21,sword,,addon_righthand,,0\n22,sword2,,addon_righthand,,0\n");
    EntityAssetLoader::AddTemplate("character", "body01", engine::Template::Parse(kBodyJson, "body01"));
    EntityAssetLoader::AddTemplate("character", "sword", Simple("sword"));
    EntityAssetLoader::AddTemplate("character", "sword2", Simple("sword2"));
    BaseController* me = Make(eObjectType::RemoteCharacter);
    me->characterGene->CreateBaseModel(4, false, me->CacheTrans, {});
    Frames(4);
    EquipModelMgr& look = *me->components->equipModelMgr;
    look.ChangeWeapon(0, 21);
    Frames(4);
    EXPECT_EQ(me->characterGene->partIds(), std::vector<int>{21});
    EXPECT_TRUE(look.HasWeapon());
    look.ChangeWeapon(0, 0);
    EXPECT_TRUE(me->characterGene->partIds().empty());
    EXPECT_FALSE(look.HasWeapon());
}

TEST(ElfInfoTest, SetValueSkillsAndName) {
    ElfInfo info;
    info.SetValue(7, 3, "12,x,13", "Bao");
    EXPECT_EQ(info.Style, 7);
    EXPECT_EQ(info.NpcFollowerID, 3);
    EXPECT_EQ(info.ElfSkillIds, (std::vector<int32_t>{12, 13}));
    EXPECT_EQ(info.Name, std::optional<std::string>("Bao"));
    info.SetValue(7, 3, "", "");
    EXPECT_FALSE(info.Name);
}

}  // namespace
