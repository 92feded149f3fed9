// Another player's look on its real model: a player hidden by the display limit (its model torn
// down) and shown again wears every part again, and its star-equipment figure; a look piece put
// on or taken off by the server is drawn at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tail.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "protocol/proto/player_records.pb.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/objects/ObjectsLinks.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world_entity/EntityTestKit.h"

namespace {

// A body with an anchor for every part of a look.
constexpr const char* kDressedBody = R"({"root": {"name": "body01", "components": [
  {"type": "BodyBindTransform", "fields": {
     "infos": [{"name": "addon_righthand", "bindtrans": {"ref": "Bip/R"}},
               {"name": "addon_lefthand", "bindtrans": {"ref": "Bip/L"}},
               {"name": "addon_wing", "bindtrans": {"ref": "Bip/Wing"}},
               {"name": "addon_toufa", "bindtrans": {"ref": "Bip/Head"}},
               {"name": "addon_tail", "bindtrans": {"ref": "Bip/Tail"}},
               {"name": "gloveright", "bindtrans": {"ref": "Bip/R"}},
               {"name": "addon_warsoul", "bindtrans": {"ref": "Bip"}}],
     "BaseSkin": {"ref": "skin"}, "BaseHair": {"ref": "hair"}, "BaseBone": {"ref": "Bip", "component": "Transform"}}}],
  "children": [
    {"name": "skin", "components": [{"type": "SkinnedMeshRenderer"}]},
    {"name": "hair", "components": [{"type": "MeshRenderer"}]},
    {"name": "Bip", "children": [{"name": "R"}, {"name": "L"}, {"name": "Wing"}, {"name": "Head"}, {"name": "Tail"}]}]}})";

// Parts: right weapon 21, left weapon 22, hair 23, wings 24, tail 25, glove 26, war soul 27.
constexpr int kParts[] = {21, 22, 23, 24, 25, 26, 27};

// The pet part keeps the figures it is asked for.
class FigurePets : public IPetsPart {
public:
    using IPetsPart::IPetsPart;
    bool CanSpanBaoBao() const override { return true; }
    bool HasInitialisedBaoBao() const override { return false; }
    void SpawnPet(BaseController*, eElfType type, const ElfInfo& i) override {
        if (type == eElfType::Magic) magic = i.Style;
    }
    void SpawnPvpPet(BaseController*, eElfType, const ElfInfo&) override {}
    void ForceRemovePets(bool, bool, bool m) override {
        if (m) magic = 0;
    }
    void RemoveNpcFollower(int) override {}
    int magic = 0;
};

class RemotePlayerLook : public entity_test::EntityFixture {
protected:
    void SetUp() override {
        EntityFixture::SetUp();
        Rows("4,body01,,,,0\n21,r,,addon_righthand,,0\n22,l,,addon_lefthand,,0\n23,hair,,addon_toufa,,0\n"
             "24,wing,,addon_wing,,0\n25,tail,,addon_tail,,0\n26,glove,,gloveright,,0\n27,soul,,addon_warsoul,,0\n"
             "28,r2,,addon_righthand,,0\n8,body02,,,,0\n");
        EntityAssetLoader::AddTemplate("character", "body01", engine::Template::Parse(kDressedBody, "body01"));
        for (const char* n : {"r", "l", "hair", "wing", "tail", "glove", "soul", "r2"})
            EntityAssetLoader::AddTemplate("character", n, entity_test::Simple(n));
        entity_test::Store<T_base_item>("ItemContainer", "ITEM_ID,SUB_TYPE,STYLE\n1,100,21\n2,110,22\n3,1500,23\n9,100,28\n");
        entity_test::Store<T_base_fashion>("FashionContainer", "ID,TYPE,STYLE\n504,4,24\n508,8,26\n511,11,27\n");
        entity_test::Store<T_base_tail>("TailContainer", "TAIL_LEVEL,MODEL_ID\n2,25\n");
        PlayerManager::EnsureInstance();
        players = &RemotePlayerManager::CreateInstance();
        InstallObjectsLinks();
        WorldObjectHooks::MakePetsManager = [](BaseController& bc) { return std::make_unique<FigurePets>(&bc); };
        EquipModelMgr::GetOtherPlayersDisplay = [] {
            OtherPlayersDisplay d;
            d.ShowOtherWeapon = d.ShowOtherCloth = d.ShowOtherWing = true;
            return d;
        };
        RemotePlayerController::DisplayLimitOf = [] { return 10; };
        RemotePlayerController::LoadingFightID.clear();
        RemotePlayerController::currentModelCount = 0;
    }
    void TearDown() override {
        players->Dispose();
        RemotePlayerManager::DestroyInstance();
        if (PlayerManager* pm = PlayerManager::Instance()) engine::DestroyImmediate(pm->gameObject());
        WorldObjectHooks::MakePetsManager = nullptr;
        EquipModelMgr::GetOtherPlayersDisplay = nullptr;
        RemotePlayerController::DisplayLimitOf = nullptr;
        EntityFixture::TearDown();
    }
    static Com::Message::PlayerDataMsg Dressed() {
        Com::Message::PlayerDataMsg m;
        m.set_fighterid("p1");
        m.set_playerid(7);
        m.set_career(1);
        m.set_hp(100);
        m.set_maxhp(100);
        m.set_posx(100);
        m.set_posy(100);
        auto* f = m.mutable_playerfacademsg();
        for (int id : {1, 2, 3}) f->add_equipidlist(id);
        for (int id : {504, 508, 511}) f->add_fashionidlist(id);
        f->set_starprecious(61);
        auto* tail = f->add_propertylist();
        tail->set_key(36);
        tail->set_value(2);
        return m;
    }
    // The player of the record, its model built (none when it did not come).
    RemotePlayerController* Shown(const Com::Message::PlayerDataMsg& m) {
        players->AddRemotePlayer(m);
        RemotePlayerController* rp = players->GetController(m.fighterid());
        Frames(6);
        return rp && rp->isSpawnedModel ? rp : nullptr;
    }
    std::vector<int> Worn(RemotePlayerController& rp) {
        std::vector<int> ids = rp.characterGene->partIds();
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    RemotePlayerManager* players = nullptr;
};

TEST_F(RemotePlayerLook, APlayerShownAgainAfterTheDisplayLimitWearsEveryPart) {
    RemotePlayerController* rp = Shown(Dressed());
    ASSERT_NE(rp, nullptr);
    const std::vector<int> all(std::begin(kParts), std::end(kParts));
    EXPECT_EQ(Worn(*rp), all);
    auto* pets = dynamic_cast<FigurePets*>(rp->components->petMgr.get());
    ASSERT_NE(pets, nullptr);
    EXPECT_EQ(pets->magic, 61);

    // Beyond the display limit: the model goes, and with it every part and the figure.
    rp->OnShiedStateEnter();
    EXPECT_FALSE(rp->isSpawnedModel);
    EXPECT_TRUE(rp->characterGene->partIds().empty());
    EXPECT_EQ(pets->magic, 0);
    // In again: every slot comes back, hair, left weapon, tail, glove and war soul included.
    rp->OnShieldStateExit();
    Frames(6);
    ASSERT_TRUE(rp->isSpawnedModel);
    EXPECT_EQ(Worn(*rp), all);
    EXPECT_EQ(pets->magic, 61);
}

// A player hidden beyond the display limit before its look was ever built has its body made
// ready: shown later, it takes that body from the cache at once instead of loading it.
TEST_F(RemotePlayerLook, AHiddenPlayersBodyIsReadyWhenItIsFirstShown) {
    EntityAssetLoader::AddTemplate("character", "body02", engine::Template::Parse(kDressedBody, "body02"));
    int limit = 0;
    RemotePlayerController::DisplayLimitOf = [&limit] { return limit; };
    Com::Message::PlayerDataMsg m = Dressed();
    m.set_career(2);  // body 2 * 4 + 0
    players->AddRemotePlayer(m);
    RemotePlayerController* rp = players->GetController("p1");
    ASSERT_NE(rp, nullptr);
    Frames(6);
    EXPECT_FALSE(rp->isSpawnedModel);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/body02"), 0);
    rp->OnShiedStateEnter();
    Frames(6);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/body02"), 1);
    limit = 10;
    rp->OnShieldStateExit();
    EXPECT_TRUE(rp->isSpawnedModel);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/body02"), 0);
}

TEST_F(RemotePlayerLook, ALookPieceFromTheServerIsDrawnAtOnce) {
    RemotePlayerController* rp = Shown(Dressed());
    ASSERT_NE(rp, nullptr);
    const auto wears = [&](int id) {
        const std::vector<int> w = Worn(*rp);
        return std::find(w.begin(), w.end(), id) != w.end();
    };
    players->UpdateRemotePlayerStyle(9, true, "p1", 0);  // another right weapon replaces the first
    Frames(4);
    EXPECT_TRUE(wears(28));
    EXPECT_FALSE(wears(21));
    EXPECT_EQ(players->Find("p1")->equips, (std::vector<int32_t>{9, 2, 3}));
    players->UpdateRemotePlayerStyle(504, false, "p1", 0);  // the wing fashion comes off
    Frames(4);
    EXPECT_FALSE(wears(24));
    auto* pets = dynamic_cast<FigurePets*>(rp->components->petMgr.get());
    EXPECT_EQ(pets->magic, 0) << "a take-off clears the star equipment";
    // A player without its model only keeps the record; its model's arrival dresses it.
    rp->OnShiedStateEnter();
    players->UpdateRemotePlayerStyle(1, true, "p1", 0);
    EXPECT_TRUE(rp->characterGene->partIds().empty());
    rp->OnShieldStateExit();
    Frames(6);
    EXPECT_TRUE(wears(21));
    EXPECT_FALSE(wears(28));
}

// The server's mount operation puts a shown player on the mount its record names.
TEST_F(RemotePlayerLook, GettingOnDressesThePlayerOnItsMount) {
    RemotePlayerManager::MountModelOf = [](int32_t mount, int32_t change) { return change >= 1 ? 900 + change : 800 + mount; };
    Com::Message::PlayerDataMsg m = Dressed();
    m.set_usemountid(3);
    RemotePlayerController* rp = Shown(m);
    ASSERT_NE(rp, nullptr);
    EquipModelMgr& look = *rp->components->equipModelMgr;
    EXPECT_EQ(look._showMountStyle, 0) << "on foot";
    players->updateRemotePlayerMountState("p1", 1);
    EXPECT_EQ(look._showMountStyle, 803);
    players->Find("p1")->UseMountChangeId = 2;
    players->updateRemotePlayerMountState("p1", 4);  // any state above 0 rides
    EXPECT_EQ(look._showMountStyle, 902);
    RemotePlayerManager::MountModelOf = nullptr;
}

}  // namespace
