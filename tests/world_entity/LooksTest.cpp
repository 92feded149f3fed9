// The equipment look: the main player's precedence (fishing rod, type-10 fashion, its own buffs),
// other players' hidden weapons, clothes and wings, the change primitives; the baby pet and the
// star-equipment figure, the role record, the tail and glove kept by later refreshes; follower
// records.
#include <gtest/gtest.h>

#include "EntityTestKit.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/object/GameObject.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/BuffMgr.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/EquipModelMgr.h"

using namespace entity_test;

namespace {

// A pet part that keeps every call: spawned (kind, style) pairs and removals by kind.
class RecordingPets : public IPetsPart {
public:
    using IPetsPart::IPetsPart;
    bool CanSpanBaoBao() const override { return true; }
    bool HasInitialisedBaoBao() const override { return false; }
    void SpawnPet(BaseController*, eElfType type, const ElfInfo& i) override {
        log.push_back(std::string(type == eElfType::Magic ? "magic+" : "baby+") + std::to_string(i.Style));
    }
    void SpawnPvpPet(BaseController*, eElfType, const ElfInfo& i) override { log.push_back("pvp+" + std::to_string(i.Style)); }
    void ForceRemovePets(bool, bool baby, bool magic) override {
        if (baby) log.push_back("baby-");
        if (magic) log.push_back("magic-");
    }
    void RemoveNpcFollower(int) override {}
    std::vector<std::string> log;
};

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
        EquipModelMgr::ChangeFollowPet = nullptr;
        EquipModelMgr::ChangeStarEquip = nullptr;
        PlayerManager::characterInfo = nullptr;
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
        bc->components->buffmgr = std::make_unique<BuffMgr>(bc);
        bc->IsInitial = true;
        return bc;
    }
    RecordingPets& PetsOf(BaseController* bc) {
        auto p = std::make_unique<RecordingPets>(bc);
        RecordingPets& ref = *p;
        bc->components->petMgr = std::move(p);
        return ref;
    }
    BaseAttrInfo attr;
};

TEST_F(LooksTest, MainPlayerLookPrecedence) {
    MainPlayerLookSources src;
    EquipModelMgr::GetMainPlayerLookSources = [&] { return src; };
    BaseController* me = Make(eObjectType::MajorCharacter);
    EquipModelMgr& look = *me->components->equipModelMgr;
    BuffMgr& buffs = *me->components->buffmgr;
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
        buffs.buffRightWeapon = c.buffWeapon;
        EXPECT_EQ(look.GetRightModelStyle().RightWeaponStyle, c.wantWeapon) << c.fashion1 << "/" << c.fashion10;
    }
    // Wings from the wing data unless a type-4 fashion is worn.
    src = {};
    src.wingModelId = 8;
    EXPECT_EQ(look.GetRightModelStyle().WingsStyle, 8);
    src.equipFashionId[3] = 504;
    EXPECT_EQ(look.GetRightModelStyle().WingsStyle, 54);
    // The player's own buffs dress it last: left weapon, hair, cloth, wings and mount.
    src.equippedItemIds = {3, 4};
    src.mountModelId = 70;
    buffs.buffRightWeapon = 0;
    buffs.buffLeftWeapon = 91;
    buffs.buffHair = 92;
    buffs.buffCloth = 93;
    buffs.buffWing = 94;
    buffs.buffRide = 95;
    const ModelEquipInfo dressed = look.GetRightModelStyle();
    EXPECT_EQ(dressed.LeftWeaponStyle, 91);
    EXPECT_EQ(dressed.ToufaStyle, 92);
    EXPECT_EQ(dressed.ClothStyle, 93);
    EXPECT_EQ(dressed.WingsStyle, 94);
    EXPECT_EQ(dressed.MountStyle, 95);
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

// A refresh of the main player writes its role record, takes its baby pet off and puts it on
// again (a second refresh too); another player's baby pet goes through its manager, and its star
// equipment's figure comes and goes with the record.
TEST_F(LooksTest, BabyPetStarFigureAndTheRoleRecord) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE,STYLE\n2,100,21\n3,200,31\n8,1801,601\n9,1801,602\n");
    Store<T_base_pet_order>("PetOrderContainer", "PET_ID,PET_BASE_ID,EQUAL_ORDER,STYLE\n1,10,3,601\n2,20,2,602\n");
    MainPlayerLookSources src;
    EquipModelMgr::GetMainPlayerLookSources = [&] { return src; };
    RoleInfo role;
    PlayerManager::characterInfo = &role;
    BaseController* me = Make(eObjectType::MajorCharacter);
    RecordingPets& pets = PetsOf(me);
    EquipModelMgr& look = *me->components->equipModelMgr;
    src.equippedItemIds = {2, 3, 8};
    look.RefreshEquips();
    EXPECT_EQ(role.weapon_right_, 21);
    EXPECT_EQ(role.clothing, 31);
    EXPECT_EQ(pets.log, (std::vector<std::string>{"baby-", "baby+601"}));
    pets.log.clear();
    look.RefreshEquips();
    EXPECT_EQ(pets.log, (std::vector<std::string>{"baby-", "baby+601"})) << "each refresh takes the pet off first";
    pets.log.clear();
    src.equippedItemIds = {2, 9};  // a pet of the second order: none follows
    look.RefreshEquips();
    EXPECT_EQ(pets.log, std::vector<std::string>{"baby-"});
    EXPECT_EQ(role.clothing, 0);

    BaseController* other = Make(eObjectType::RemoteCharacter);
    other->FighterID = "p1";
    RecordingPets& theirs = PetsOf(other);
    std::vector<std::string> starCalls;
    EquipModelMgr::ChangeStarEquip = [&](const std::string& id, bool on, int style) {
        starCalls.push_back(id + (on ? "+" : "-") + std::to_string(style));
    };
    EquipModelMgr& hers = *other->components->equipModelMgr;
    RemoteLookRecord r;
    r.starEquipStyle = 7;
    hers.RemoterRefreshEquips(r);
    EXPECT_EQ(theirs.log, (std::vector<std::string>{"magic+7"}));
    EXPECT_EQ(starCalls, std::vector<std::string>{"p1+7"});
    theirs.log.clear();
    hers.RemoterRefreshEquips(r);
    EXPECT_TRUE(theirs.log.empty()) << "the same figure stays";
    r.starEquipStyle = 0;
    hers.RemoterRefreshEquips(r);
    EXPECT_EQ(theirs.log, std::vector<std::string>{"magic-"});
    EXPECT_EQ(starCalls.back(), "p1-0");
    // A worn pet item of a high-order pet replaces the pets in use in the player's record too.
    std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> written;
    EquipModelMgr::SetRemoteUsePets = [&](BaseController& bc, const std::vector<std::pair<int, int>>& p) {
        written.emplace_back(bc.FighterID, p);
    };
    EquipModelMgr::GetOtherPlayersDisplay = [] {
        OtherPlayersDisplay d;
        d.ShowOtherPet = true;
        return d;
    };
    r.equips = {8};
    r.UsePets = {{3, 20}};
    hers.RemoterRefreshEquips(r);
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].first, "p1");
    EXPECT_EQ(written[0].second, (std::vector<std::pair<int, int>>{{1, 601}}));
    // With other players' pets not shown, and for a stand-in figure, the record is rewritten all
    // the same.
    EquipModelMgr::GetOtherPlayersDisplay = [] { return OtherPlayersDisplay{}; };
    for (const bool faker : {false, true}) {
        written.clear();
        r.Faker = faker;
        r.UsePets = {{3, 20}};
        hers.RemoterRefreshEquips(r);
        ASSERT_EQ(written.size(), 1u) << "faker " << faker;
        EXPECT_EQ(written[0].second, (std::vector<std::pair<int, int>>{{1, 601}})) << "faker " << faker;
    }
    r.Faker = false;
    EquipModelMgr::SetRemoteUsePets = nullptr;
    EquipModelMgr::GetOtherPlayersDisplay = nullptr;
    r.equips.clear();
    r.UsePets.clear();
    // Without its model another player is not dressed (its model's arrival dresses it).
    theirs.log.clear();
    other->IsInitial = false;
    r.starEquipStyle = 8;
    hers.RemoterRefreshEquips(r);
    EXPECT_TRUE(theirs.log.empty());
    EXPECT_EQ(hers._lastStarEquipStyle, 0);
}

// The tail the tail data put on stays through the next refresh; a glove taken off and put on
// again shows again.
TEST_F(LooksTest, TailAndGloveStayThroughRefreshes) {
    Rows("4,body01,,,,0\n21,sword,,addon_righthand,,0\n40,tail,,addon_wing,,0\n50,glove,,addon_righthand,,0\n");
    EntityAssetLoader::AddTemplate("character", "body01", engine::Template::Parse(kBodyJson, "body01"));
    for (const char* n : {"sword", "tail", "glove"}) EntityAssetLoader::AddTemplate("character", n, Simple(n));
    MainPlayerLookSources src;
    EquipModelMgr::GetMainPlayerLookSources = [&] { return src; };
    BaseController* me = Make(eObjectType::MajorCharacter);
    me->characterGene->CreateBaseModel(4, false, me->CacheTrans, {});
    Frames(4);
    EquipModelMgr& look = *me->components->equipModelMgr;
    const auto wears = [&](int id) {
        const std::vector<int> parts = me->characterGene->partIds();
        return std::find(parts.begin(), parts.end(), id) != parts.end();
    };
    look.UpdateTail(40);
    Frames(4);
    ASSERT_TRUE(wears(40));
    src.tailModelId = 40;  // what the tail data's level gives the look
    look.RefreshEquips();
    Frames(4);
    EXPECT_TRUE(wears(40)) << "a refresh keeps the tail";
    look.UpdateGlove(50);
    Frames(4);
    EXPECT_TRUE(wears(50));
    look.UpdateGlove(0);
    EXPECT_FALSE(wears(50));
    EXPECT_EQ(look._lastGloveStyle, 0);
    look.UpdateGlove(50);
    Frames(4);
    EXPECT_TRUE(wears(50)) << "the same glove put on again shows again";
    look.UpdateGlove(999);  // no model-show row: nothing changes
    EXPECT_TRUE(wears(50));
}

// One fashion slot changed alone: a style the model-show table does not know changes nothing, a
// new style replaces the worn one, 0 takes it off; wings and hair also become the shown style.
TEST_F(LooksTest, OneFashionSlotChangesAlone) {
    Rows("4,body01,,,,0\n21,sword,,addon_righthand,,0\n22,sword2,,addon_righthand,,0\n"
         "40,wing,,addon_wing,,0\n41,wing2,,addon_wing,,0\n");
    EntityAssetLoader::AddTemplate("character", "body01", engine::Template::Parse(kBodyJson, "body01"));
    for (const char* n : {"sword", "sword2", "wing", "wing2"}) EntityAssetLoader::AddTemplate("character", n, Simple(n));
    BaseController* me = Make(eObjectType::RemoteCharacter);
    me->characterGene->CreateBaseModel(4, false, me->CacheTrans, {});
    Frames(4);
    EquipModelMgr& look = *me->components->equipModelMgr;
    using Change = void (EquipModelMgr::*)(int);
    const struct {
        const char* slot;
        Change change;
        int32_t EquipModelMgr::*last;
        int32_t EquipModelMgr::*shown;  // null: the slot's shown style stays
        int first, second;
    } cases[] = {
        {"weapon", &EquipModelMgr::ShowEquipsFashionWeapon, &EquipModelMgr::_lastRightWeaponStyle, nullptr, 21, 22},
        {"cloth", &EquipModelMgr::ShowEquipsFashionCloth, &EquipModelMgr::_lastClothStyle, nullptr, 21, 22},
        {"wings", &EquipModelMgr::ShowEquipsFashionWings, &EquipModelMgr::_lastWingsStyle, &EquipModelMgr::_showWingsStyle, 40, 41},
        {"hair", &EquipModelMgr::ShowEquipsFashionToufa, &EquipModelMgr::_lastToufaStyle, &EquipModelMgr::_showToufaStyle, 40, 41},
    };
    for (const auto& c : cases) {
        (look.*c.change)(c.first);
        Frames(4);
        EXPECT_EQ(me->characterGene->partIds(), std::vector<int>{c.first}) << c.slot;
        (look.*c.change)(c.second);
        Frames(4);
        EXPECT_EQ(me->characterGene->partIds(), std::vector<int>{c.second}) << c.slot;
        EXPECT_EQ(look.*c.last, c.second) << c.slot;
        if (c.shown) EXPECT_EQ(look.*c.shown, c.second) << c.slot;
        (look.*c.change)(999);
        Frames(4);
        EXPECT_EQ(me->characterGene->partIds(), std::vector<int>{c.second}) << c.slot << ": unknown style";
        EXPECT_EQ(look.*c.last, c.second) << c.slot;
        (look.*c.change)(0);
        Frames(4);
        EXPECT_TRUE(me->characterGene->partIds().empty()) << c.slot << ": 0 takes the part off";
        EXPECT_EQ(look.*c.last, 0) << c.slot;
    }
    EXPECT_EQ(look._showRightWeaponStyle, 0) << "the weapon change leaves the shown weapon alone";
}

// The fashion mount mounts and dismounts only an object whose parts are ready, yet always records
// the style; getting off the mount needs a ridden mount.
TEST_F(LooksTest, FashionMountAndGettingOff) {
    Rows("70,horse,,,,0\n71,horse2,,,,0\n");
    struct Mount : IMountPart {
        using IMountPart::IMountPart;
        BaseController* MountInstance() const override { return instance; }
        int MountStyle() const override { return style; }
        void GetOnMount(int s) override {
            log.push_back("on" + std::to_string(s));
            style = s;
            instance = horse;
            controller->MountState = eMountState::Mount;
        }
        void GetDownMount() override {
            log.push_back("down");
            instance = nullptr;
            style = 0;
        }
        void HideMount() override {}
        void ShowMount() override {}
        BaseController* horse = nullptr;
        BaseController* instance = nullptr;
        int style = 0;
        std::vector<std::string> log;
    };
    std::vector<int> reports;
    WorldObjectHooks::SendMountOperation = [&](int s) { reports.push_back(s); };
    BaseController* me = Make(eObjectType::MajorCharacter);
    auto part = std::make_unique<Mount>(me);
    Mount& mount = *part;
    mount.horse = Make(eObjectType::Monster);
    me->components->mount = std::move(part);
    EquipModelMgr& look = *me->components->equipModelMgr;

    look.ShowEquipsFashionMount(70);
    look.ShowEquipsFashionMount(70);  // the same mount: nothing again
    look.ShowEquipsFashionMount(999);  // unknown: nothing
    EXPECT_EQ(mount.log, std::vector<std::string>{"on70"});
    EXPECT_EQ(look._lastMountStyle, 70);
    look.ShowEquipsFashionMount(0);
    EXPECT_EQ(mount.log.back(), "down");
    EXPECT_EQ(look._lastMountStyle, 0);
    EXPECT_EQ(reports, (std::vector<int>{1, 0}));

    mount.log.clear();
    me->IsInitial = false;
    look.ShowEquipsFashionMount(71);
    EXPECT_TRUE(mount.log.empty()) << "no mount before the parts are ready";
    EXPECT_EQ(look._lastMountStyle, 71) << "the style is recorded all the same";
    look.GetOffMount();
    EXPECT_TRUE(mount.log.empty());
    EXPECT_EQ(look._lastMountStyle, 71);
    me->IsInitial = true;
    look.ShowEquipsFashionMount(70);
    look.GetOffMount();
    EXPECT_EQ(mount.log, (std::vector<std::string>{"on70", "down"}));
    EXPECT_EQ(look._lastMountStyle, 0);
    look.GetOffMount();  // nothing ridden: nothing more
    EXPECT_EQ(mount.log.size(), 2u);
    WorldObjectHooks::SendMountOperation = nullptr;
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
