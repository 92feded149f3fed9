// The remote players' tables: the record filled from the server (buff set, VIP low bits, red
// name), the object reading the held record, buffs shown once, leaving, bed players kept over a
// map change and shown again, sleep and death; the relayed walk on the locomotor.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "../world_scene/TableRows.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_monster.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_scene_monster.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bed.h"
#include "features/prestige/BedInfo.h"
#include "hotfix/FillSlot.h"
#include "net/MessageHandler.h"
#include "protocol/proto/scene.pb.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "world_entity/EntityTestKit.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AttributeInfo.h"
#include "world/entity/controller/Components.h"
#include "world/combat/CombatHandlers.h"
#include "world/objects/ViewHandlers.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/objects/ObjectsLinks.h"
#include "world/objects/RemotePlayerController.h"
#include "world/objects/RemotePlayerManager.h"
#include "world/player/Locomotor.h"

namespace {

Com::Message::PlayerDataMsg Player(const char* id, int32_t x = 100, int32_t y = 200) {
    Com::Message::PlayerDataMsg m;
    m.set_fighterid(id);
    m.set_playerid(7);
    m.set_name("other");
    m.set_level(10);
    m.set_hp(300);
    m.set_maxhp(500);
    m.set_posx(x);
    m.set_posy(y);
    return m;
}

TEST(RemotePlayerRecord, FillsFromThePlayerMessage) {
    struct Case {
        const char* what;
        int64_t vipEnd;
        std::vector<int32_t> buffs;
        std::vector<std::pair<int32_t, int32_t>> properties;  // key, value
        int64_t wantVip;
        std::vector<int32_t> wantBuffs;  // after two fills of the same message
        int32_t wantRedName;
    } cases[] = {
        {"VIP end time: only the low 32 bits, unsigned", (int64_t(1) << 32) | 5, {}, {}, 5, {}, 0},
        {"low bits 0: not VIP", int64_t(3) << 32, {}, {}, 0, {}, 0},
        {"high low bit reads unsigned", 0xFFFFFFFFll, {}, {}, 0xFFFFFFFFll, {}, 0},
        {"buff ids each once over two fills", 0, {3801, 3801, 12}, {}, 0, {3801, 12}, 0},
        {"red name: the last property 65 wins", 0, {}, {{65, 3}, {1, 9}, {65, 40}}, 0, {}, 40},
    };
    for (const Case& c : cases) {
        Com::Message::PlayerDataMsg m = Player("p1");
        m.set_vipendtime(c.vipEnd);
        for (int32_t b : c.buffs) m.add_buffidlist(b);
        for (auto [k, v] : c.properties) {
            auto* p = m.mutable_playerfacademsg()->add_propertylist();
            p->set_key(k);
            p->set_value(v);
        }
        RemotePlayerInfo r;
        r.SetValues(m);
        r.SetValues(m);
        EXPECT_EQ(r.vipEndTime, c.wantVip) << c.what;
        EXPECT_EQ(r.ShowBuffList, c.wantBuffs) << c.what;
        EXPECT_EQ(r.RedNameValue, c.wantRedName) << c.what;
        EXPECT_EQ(r.BaseAttrInfo::fighterId, "p1") << c.what;
    }
}

class RemotePlayerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        PlayerManager::EnsureInstance();
        WorldObjectHooks::MakeLocomotor = [](BaseController& bc) { return std::make_unique<Locomotor>(&bc); };
        players = &RemotePlayerManager::CreateInstance();
    }
    void TearDown() override {
        RemotePlayerManager::DestroyInstance();
        if (PlayerManager* pm = PlayerManager::Instance()) engine::DestroyImmediate(pm->gameObject());
        WorldObjectHooks::MakeLocomotor = nullptr;
    }
    engine::testing::RuntimeFixture rt;
    RemotePlayerManager* players = nullptr;
};

TEST_F(RemotePlayerManagerTest, TheObjectReadsTheHeldRecordAndShowsEachBuffOnce) {
    players->AddRemotePlayer(Player("p1"));
    RemotePlayerController* rp = players->GetController("p1");
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(rp->info(), players->Find("p1")) << "the object's record is the held one";
    EXPECT_EQ(rp->components->attr->RemotePlayerInfo, players->Find("p1"));
    EXPECT_EQ(rp->components->attr->mBaseAttrib, players->Find("p1")) << "the record is the base record too";
    // The record is set through the remote player's own attribute setter.
    constexpr const char* kSetter = "__AttributeInfo__SetPlayerAttribValue_RemotePlayerInfo_Void__Delegate";
    std::vector<std::pair<void*, void*>> set;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, RemotePlayerInfo*)>(
        kSetter, [&](void* self, RemotePlayerInfo* record) { set.emplace_back(self, record); }));
    players->AddRemotePlayer(Player("p2"));
    hotfix::ClearSlot(kSetter);
    RemotePlayerController* second = players->GetController("p2");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(set, (std::vector<std::pair<void*, void*>>{{second->components->attr.get(), players->Find("p2")}}));
    EXPECT_EQ(second->components->attr->RemotePlayerInfo, nullptr) << "the filled slot stood for the setter";
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("p1"), rp);
    players->AddShowBuff("p1", 3801);
    players->AddShowBuff("p1", 3801);
    players->AddShowBuff("nobody", 3801);
    EXPECT_EQ(rp->info()->ShowBuffList, std::vector<int32_t>{3801});
    players->RemoveShowBuff("p1", 3801);
    EXPECT_TRUE(rp->info()->ShowBuffList.empty());
    // Refreshed by a second record: the same object, the record's new values.
    Com::Message::PlayerDataMsg again = Player("p1", 500, 500);
    again.set_level(12);
    players->AddRemotePlayer(again);
    EXPECT_EQ(players->GetController("p1"), rp);
    EXPECT_EQ(rp->BaseAttr()->level, 12u);
    EXPECT_FLOAT_EQ(rp->Position().x, 20.0f);
}

// A remote player's head display names its home server, the player id over the cross-server
// factor, on each path that refreshes it: a new alliance, its shown buffs and its red name.
TEST_F(RemotePlayerManagerTest, TheHeadDisplayGetsThePlayersHomeServerFromTheOneCrossFactor) {
    std::vector<std::pair<std::string, int64_t>> shown;
    FighterRegistryHooks::UpdateHeadDisplay = [&shown](BaseController& bc, int64_t serverNo) {
        shown.emplace_back(bc.FighterID, serverNo);
    };
    FighterRegistryHooks::UpdateHeadBuffs = [&shown](BaseController& bc, int64_t serverNo, const std::vector<int32_t>&) {
        shown.emplace_back(bc.FighterID, serverNo);
    };
    RoleInfo role;
    role.pk_state = uint32_t(PKStateType::Whole);  // every other player turns enemy
    PlayerManager::characterInfo = &role;
    struct Case {
        const char* what;
        int64_t (*factor)();  // the PvP data's hook; none: not yet installed
        int32_t playerid;
        int64_t server;
    } cases[] = {
        {"a player of this server", nullptr, 4321, 0},
        {"a player of server 7", nullptr, 700055, 7},
        {"a player of server 21", nullptr, 2100001, 21},
        {"the factor the PvP data hands over", [] { return int64_t(1000); }, 700055, 700},
    };
    int n = 0;
    for (const Case& c : cases) {
        BaseAttrInfo::CrossNum = c.factor;
        const std::string id = "p" + std::to_string(++n);
        Com::Message::PlayerDataMsg m = Player(id.c_str());
        m.set_playerid(c.playerid);
        shown.clear();
        players->AddRemotePlayer(m);  // coming into view, it turns enemy
        ASSERT_NE(players->GetController(id), nullptr) << c.what;
        players->AddShowBuff(id, 3801);
        players->UpdateBuffShow(id);
        players->UpdateRemotePalyerRedName(id, 40);
        std::vector<int64_t> servers;
        for (const auto& [who, server] : shown)
            if (who == id) servers.push_back(server);
        EXPECT_EQ(servers, std::vector<int64_t>(3, c.server)) << c.what;
    }
    BaseAttrInfo::CrossNum = nullptr;
    PlayerManager::characterInfo = nullptr;
    FighterRegistryHooks::UpdateHeadDisplay = nullptr;
    FighterRegistryHooks::UpdateHeadBuffs = nullptr;
}

// A player held only as its record (its object gone with a scene unload) still loses the buffs
// the server removes: shown again, it takes only the buffs it kept.
TEST_F(RemotePlayerManagerTest, ABuffRemovedWhileThePlayerHasNoObjectStaysGone) {
    Com::Message::PlayerDataMsg m = Player("p1");
    for (int32_t id : {12, 13, 14}) m.add_buffidlist(id);
    players->AddRemotePlayer(m);
    ASSERT_NE(players->GetController("p1"), nullptr);
    engine::DestroyImmediate(players->GetController("p1")->gameObject());
    ASSERT_EQ(players->GetController("p1"), nullptr);
    ASSERT_EQ(PlayerManager::Instance()->Recipients.Find("p1"), nullptr) << "no world object under the id";

    Com::Message::S_REMOVE_BUFF msg;
    msg.set_targetid("p1");
    msg.add_buffid(12);
    msg.add_buffid(14);
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SRemoveBuffHandler h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3023);
    h.action();
    EXPECT_EQ(players->Find("p1")->ShowBuffList, std::vector<int32_t>{13});

    std::vector<int> added;
    WorldObjectHooks::AddSkillBuff = [&](BaseController&, int id) { added.push_back(id); };
    players->AddRemotePlayer(Player("p1"));
    ASSERT_NE(players->GetController("p1"), nullptr);
    EXPECT_EQ(added, std::vector<int>{13});
    WorldObjectHooks::AddSkillBuff = nullptr;
}

// A player robbing escort carts reads Frat whatever alliance it was given; the others read theirs.
// The server's removal of buffs reaches another player's record: a head-effect buff redraws its
// plate (once for the message), any other does not, and an object rebuilt from the record
// takes only the buffs it still holds.
TEST_F(RemotePlayerManagerTest, ARemovedBuffLeavesTheRecordAndItsPlate) {
    entity_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n97,\"1501\",\n");
    // The plate as drawn: the fighter and the buffs it shows.
    std::vector<std::pair<std::string, std::vector<int32_t>>> redrawn;
    FighterRegistryHooks::UpdateHeadBuffs = [&](BaseController& bc, int64_t, const std::vector<int32_t>& buffs) {
        redrawn.emplace_back(bc.FighterID, buffs);
    };
    Com::Message::PlayerDataMsg m = Player("p1");
    for (int32_t id : {1501, 12, 13}) m.add_buffidlist(id);
    players->AddRemotePlayer(m);
    ASSERT_NE(players->GetController("p1"), nullptr);
    const auto remove = [](std::vector<int32_t> ids) {
        Com::Message::S_REMOVE_BUFF msg;
        msg.set_targetid("p1");
        for (int32_t id : ids) msg.add_buffid(id);
        const std::string bytes = msg.SerializeAsString();
        NetSocket::Handler::SRemoveBuffHandler h;
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3023);
        h.action();
    };
    using Plate = std::pair<std::string, std::vector<int32_t>>;
    redrawn.clear();
    // A buff the server adds is listed only: the buff message redraws the plate for the buffs
    // it shows, and the next redraw shows it with the others.
    players->AddShowBuff("p1", 99);
    EXPECT_TRUE(redrawn.empty());
    players->UpdateBuffShow("p1");
    EXPECT_EQ(redrawn, (std::vector<Plate>{{"p1", {1501, 12, 13, 99}}}));
    redrawn.clear();
    remove({12});
    EXPECT_EQ(players->Find("p1")->ShowBuffList, (std::vector<int32_t>{1501, 13, 99}));
    EXPECT_TRUE(redrawn.empty()) << "no head effect went";
    remove({1501, 77});
    EXPECT_EQ(players->Find("p1")->ShowBuffList, (std::vector<int32_t>{13, 99}));
    EXPECT_EQ(redrawn, (std::vector<Plate>{{"p1", {13, 99}}})) << "the plate is drawn again, once, without the buff";

    // The object gone (a scene unload), the record held: rebuilt, it takes what is left.
    std::vector<int> added;
    WorldObjectHooks::AddSkillBuff = [&](BaseController&, int id) { added.push_back(id); };
    engine::DestroyImmediate(players->GetController("p1")->gameObject());
    ASSERT_EQ(players->GetController("p1"), nullptr);
    players->AddRemotePlayer(Player("p1"));
    ASSERT_NE(players->GetController("p1"), nullptr);
    EXPECT_EQ(added, (std::vector<int>{13, 99}));
    WorldObjectHooks::AddSkillBuff = nullptr;
    FighterRegistryHooks::UpdateHeadBuffs = nullptr;
    LoadConfigManager::ResetTables();
}

// A buff of the head-display list (row 97) redraws the player's plate at each buff message, also
// when the player's list already holds it (its first drawing may have found no plate).
TEST_F(RemotePlayerManagerTest, AListedBuffMessageRedrawsThePlayersPlateAgain) {
    entity_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n97,\"1501\",\n");
    std::vector<std::string> redrawn;
    FighterRegistryHooks::UpdateHeadBuffs = [&](BaseController& bc, int64_t, const std::vector<int32_t>&) {
        redrawn.push_back(bc.FighterID);
    };
    Com::Message::PlayerDataMsg m = Player("p1");
    m.add_buffidlist(1501);
    players->AddRemotePlayer(m);
    ASSERT_NE(players->GetController("p1"), nullptr);
    redrawn.clear();
    Com::Message::S_SKILL_BUFF msg;
    Com::Message::SkillBuffMsg* b = msg.add_buffmsg();
    b->set_targetid("p1");
    b->set_buffid(1501);
    b->set_times(1);
    b->set_duration(60000);
    const std::string bytes = msg.SerializeAsString();
    NetSocket::Handler::SSkillBuffHandler h;
    h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 0);
    h.action();
    EXPECT_EQ(redrawn, std::vector<std::string>{"p1"});
    FighterRegistryHooks::UpdateHeadBuffs = nullptr;
    LoadConfigManager::ResetTables();
}

TEST_F(RemotePlayerManagerTest, ACartRobberReadsFratWhateverItsStoredAlliance) {
    Com::Message::PlayerDataMsg robber = Player("p1");
    robber.set_jiebiaostate(1);
    players->AddRemotePlayer(robber);
    players->AddRemotePlayer(Player("p2"));
    RemotePlayerController* a = players->GetController("p1");
    RemotePlayerController* b = players->GetController("p2");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (AllianceType stored : {AllianceType::EnemyCharacter, AllianceType::TeammateCharacter}) {
        a->SetAllianceType(stored);
        b->SetAllianceType(stored);
        EXPECT_EQ(a->AllianceType(), AllianceType::Frat);
        EXPECT_EQ(static_cast<const BaseController*>(a)->AllianceType_HeadDisplay(), AllianceType::Frat);
        EXPECT_EQ(b->AllianceType(), stored);
    }
    // The robbing ends with the next record.
    players->AddRemotePlayer(Player("p1"));
    EXPECT_EQ(players->GetController("p1"), a);
    EXPECT_NE(a->AllianceType(), AllianceType::Frat);
}

TEST_F(RemotePlayerManagerTest, LeavingRemovesTheObjectFromEveryTableButTheViewRecord) {
    players->AddRemotePlayer(Player("p1"));
    players->AddViewPlayer(Player("p1"));
    ASSERT_TRUE(players->OnRemotePlayerLeave("p1"));
    EXPECT_EQ(players->GetController("p1"), nullptr);
    EXPECT_EQ(players->Find("p1"), nullptr);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("p1"), nullptr);
    EXPECT_EQ(players->FindView("p1"), nullptr) << "leaving the scene takes the view record with it";
    EXPECT_FALSE(players->OnRemotePlayerLeave("p1"));
}

TEST_F(RemotePlayerManagerTest, ABedPlayerIsKeptOverAMapChangeAndShownAgain) {
    BedInfo bed;
    bed.Bed.set_playerid(42);
    bed.Bed.set_playername("sleeper");
    bed.Bed.set_bedid(3);
    bed.Posx = 4;
    bed.Posy = 6;
    RemotePlayerInfo* r = players->AddRemotePlayer(bed);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->fighterId, "bed_42");
    EXPECT_EQ(r->posX, 200);
    EXPECT_EQ(r->posY, 300);
    RemotePlayerController* first = players->GetController("bed_42");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(players->AddRemotePlayer(bed), r) << "a held bed only refreshes";
    EXPECT_EQ(players->GetController("bed_42"), first);

    players->Dispose();
    EXPECT_EQ(players->GetController("bed_42"), nullptr);
    ASSERT_EQ(players->RemoteplayerBedControllers.count(42), 1u) << "the bed record stays";
    // Offered again on the next map: the held record has no object, so it is spawned.
    players->AddRemotePlayer(bed);
    EXPECT_NE(players->GetController("bed_42"), nullptr);
    players->RemoveRemoteBedPlayer(42);
    EXPECT_EQ(players->GetController("bed_42"), nullptr);
    EXPECT_EQ(players->RemoteplayerBedControllers.count(42), 0u);
}

// An offline sleeper's look brings its equipment, fashion, positions and star figure, not its
// titles or the strengthen map; every refresh of a player in view reaches its script slot.
TEST_F(RemotePlayerManagerTest, ABedLookLeavesTitlesOutAndARefreshReachesItsScriptSlot) {
    BedInfo bed;
    bed.Bed.set_playerid(43);
    auto* look = bed.Bed.mutable_playerfacademsg();
    look->add_equipidlist(3001);
    look->add_fashionidlist(4001);
    look->add_titleidlist(88);
    look->set_starprecious(5);
    auto* at = look->add_playerposinfomsglist();
    at->set_pos(2), at->set_level(7), at->set_isputon(1), at->set_stronglevel(9);
    RemotePlayerInfo* r = players->AddRemotePlayer(bed);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->equips, std::vector<int32_t>{3001});
    EXPECT_EQ(r->fashions, std::vector<int32_t>{4001});
    EXPECT_EQ(r->starPrecious, 5);
    ASSERT_EQ(r->equipPos.size(), 1u);
    EXPECT_EQ(r->equipPos[0].Pos, 2);
    EXPECT_TRUE(r->titles.empty()) << "a sleeper shows no titles";
    EXPECT_TRUE(r->StongEffectPosInfor.empty());

    constexpr const char* kSlot = "__RemotePlayerController__UpdateRemotePlayerNob_RemotePlayerInfo_Void__Delegate";
    std::vector<std::pair<void*, void*>> seen;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, RemotePlayerInfo*)>(
        kSlot, [&](void* self, RemotePlayerInfo* record) { seen.emplace_back(self, record); }));
    RemotePlayerController* c = players->GetController("bed_43");
    ASSERT_NE(c, nullptr);
    c->RefreshRemotePlayerInfo(r);
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(seen, (std::vector<std::pair<void*, void*>>{{c, r}}));
}

// A bed part that records the beds it is asked to show.
class RecordingBed : public IBedPart {
public:
    using IBedPart::IBedPart;
    void ShowBed(int style) override { shown->push_back(style); }
    void CloseBed() override {}
    void ShowBed_ShengDian(int) override {}
    void CloseBed_ShengDian() override {}
    std::vector<int>* shown = nullptr;
};

TEST_F(RemotePlayerManagerTest, AnOfflineBedPlayerLiesInItsBedOnceItsModelIsBuilt) {
    std::vector<int> shown;
    WorldObjectHooks::MakeBedMgr = [&shown](BaseController& bc) {
        auto bed = std::make_unique<RecordingBed>(&bc);
        bed->shown = &shown;
        return bed;
    };
    entity_test::Store<T_base_bed>("BedContainer", "BED_ID,MODEL_ID\n3,300003\n");
    std::set<std::string> offline;
    RemotePlayerController::IsOfflineBed = [&offline](const std::string& id) { return offline.count(id) > 0; };
    struct Case {
        const char* what;
        int32_t playerId, bedId;
        bool held;  // the bed manager holds it as an offline bed
        std::vector<int> want;
    } cases[] = {
        {"a bed model some row shows", 42, 300003, true, {300003}},
        {"a bed id no row shows as model: the common bed", 43, 3, true, {RemotePlayerController::kDefaultBedModel}},
        {"no bed id: the common bed", 44, 0, true, {RemotePlayerController::kDefaultBedModel}},
        {"not an offline bed of the manager", 45, 3, false, {}},
    };
    for (const Case& c : cases) {
        shown.clear();
        BedInfo bed;
        bed.Bed.set_playerid(c.playerId);
        bed.Bed.set_bedid(c.bedId);
        const std::string id = "bed_" + std::to_string(c.playerId);
        if (c.held) offline.insert(id);
        players->AddRemotePlayer(bed);
        RemotePlayerController* rp = players->GetController(id);
        ASSERT_NE(rp, nullptr) << c.what;
        if (c.bedId == 0) rp->info()->bedId = 0;
        rp->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", rp->transform()), "");
        EXPECT_EQ(shown, c.want) << c.what;
    }
    RemotePlayerController::IsOfflineBed = nullptr;
    WorldObjectHooks::MakeBedMgr = nullptr;
    LoadConfigManager::ResetTables();
}

// Another player's fishing plays only once its model is built: the fishing message sits it down
// and casts, any other value stands it up, and the second stop waits for the model too.
TEST_F(RemotePlayerManagerTest, AnotherPlayersFishingWaitsForItsModel) {
    players->AddRemotePlayer(Player("p1"));
    RemotePlayerController* rp = players->GetController("p1");
    ASSERT_NE(rp, nullptr);
    Com::Message::S_DO_FISHING fishing;
    fishing.set_fighterid("p1");
    fishing.set_fishing(1);
    players->OnRemotePlayerFishing(fishing);
    EXPECT_EQ(players->Find("p1")->FishingState, 1);
    EXPECT_EQ(rp->CurFishStep(), eFishStep::None) << "no model yet";
    rp->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", rp->transform()), "");
    players->OnRemotePlayerFishing(fishing);
    EXPECT_EQ(rp->CurFishStep(), eFishStep::PaoGan);
    fishing.set_fishing(0);
    players->OnRemotePlayerFishing(fishing);
    EXPECT_EQ(rp->CurFishStep(), eFishStep::None);
    fishing.set_fishing(1);
    players->OnRemotePlayerFishing(fishing);
    rp->isSpawnedModel = false;
    rp->StopFishing2();
    EXPECT_EQ(rp->CurFishStep(), eFishStep::PaoGan) << "the second stop waits for the model";
    rp->isSpawnedModel = true;
    rp->StopFishing2();
    EXPECT_EQ(rp->CurFishStep(), eFishStep::None);
}

TEST_F(RemotePlayerManagerTest, SleepWithoutAModelIsRecordedAndDeathAndRevivalPlay) {
    players->AddRemotePlayer(Player("p1"));
    players->SwitchSleep("p1", true, 5);
    EXPECT_TRUE(players->Find("p1")->sleeping);
    EXPECT_EQ(players->Find("p1")->bedId, 5);
    Com::Message::S_PLAYER_DEAD dead;
    dead.set_figherid("p1");
    players->PlayerDie(dead);
    RemotePlayerController* rp = players->GetController("p1");
    EXPECT_TRUE(rp->IsDead);
    Com::Message::S_SOMEBODY_REVIVAL revival;
    revival.set_figherid("p1");
    revival.set_posx(250);
    revival.set_posy(250);
    players->Relive(revival);
    EXPECT_FALSE(rp->IsDead);
    EXPECT_FLOAT_EQ(rp->Position().x, 10.0f);
    EXPECT_EQ(players->Find("p1")->posX, 250);
}

TEST_F(RemotePlayerManagerTest, TheRelayedWalkGoesToTheLocomotor) {
    players->AddRemotePlayer(Player("p1", 250, 250));
    const int32_t path[] = {275, 250, 300, 250};
    ASSERT_TRUE(players->SetPath("p1", path, 0));
    RemotePlayerController* rp = players->GetController("p1");
    auto* loco = dynamic_cast<Locomotor*>(rp->components->locomotor.get());
    ASSERT_NE(loco, nullptr);
    EXPECT_FLOAT_EQ(loco->ServerMoveEndPos().x, 12.0f);
    EXPECT_EQ(players->Find("p1")->MoveEndPosX, 300);
    // An odd value at the end is not a point; a path without a point changes nothing.
    const int32_t none[] = {1};
    players->HandleSyncMove("p1", none);
    EXPECT_FLOAT_EQ(loco->ServerMoveEndPos().x, 12.0f);
}

// The jump start is the manager's own operation: the handler of S_JUMP_BEGIN runs it, so a fix of
// it takes the stop of the walk over; the world object is found by fighter id or by player id.
TEST_F(RemotePlayerManagerTest, TheJumpStartAndTheWorldObjectByIdAreTheManagersOwnOperations) {
    players->AddRemotePlayer(Player("p1", 250, 250));
    RemotePlayerController* rp = players->GetController("p1");
    ASSERT_NE(rp, nullptr);
    EXPECT_EQ(players->GetBaseController("p1"), rp);
    EXPECT_EQ(players->GetBaseController(int32_t(7)), rp) << "by the player id of the record";
    EXPECT_EQ(players->GetBaseController("nobody"), nullptr);
    EXPECT_EQ(players->GetBaseController(int32_t(8)), nullptr);

    const auto jump = [](const char* id) {
        Com::Message::S_JUMP_BEGIN m;
        m.set_fighterid(id);
        m.set_jumpid(31);
        const std::string bytes = m.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 2502);
        ASSERT_NE(h, nullptr);
        h->action();
    };
    const int32_t path[] = {275, 250, 300, 250};
    constexpr const char* kSlot = "__RemotePlayerManager__HandleStartRemoteJump_String_Int32_Void__Delegate";
    std::vector<std::pair<std::string, int32_t>> seen;
    ASSERT_TRUE(hotfix::FillSlot<void(void*, const std::string&, int32_t)>(
        kSlot, [&](void* self, const std::string& id, int32_t jumpId) {
            EXPECT_EQ(self, players);
            seen.emplace_back(id, jumpId);
        }));
    ASSERT_TRUE(players->SetPath("p1", path, 0));
    jump("p1");
    hotfix::ClearSlot(kSlot);
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int32_t>>{{"p1", 31}}));
    EXPECT_EQ(players->Find("p1")->path.size(), 4u) << "the replaced jump start leaves the walk going";
    jump("p1");
    EXPECT_TRUE(players->Find("p1")->path.empty()) << "without a fix the jumping player stops";
}

TEST_F(RemotePlayerManagerTest, ADestroyedManagerTakesItsPlayersWithIt) {
    players->AddRemotePlayer(Player("p1"));
    players->AddRemotePlayer(Player("p2"));
    RemotePlayerManager::DestroyInstance();
    EXPECT_EQ(RemotePlayerManager::Instance(), nullptr);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("p1"), nullptr);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("p2"), nullptr);
    players = &RemotePlayerManager::CreateInstance();
}

TEST_F(RemotePlayerManagerTest, AnArenaOpponentIsAPlayerRecordWithItsHigherPetsAndKeepsItsFirstRecord) {
    scene_test::Store("SceneMonsterContainer", T_base_scene_monster::Desc(), {{{"SCENE_MONSTER_ID", 9}, {"MONSTER_ID", 50000}}});
    scene_test::Store("MonsterContainer", T_base_monster::Desc(), {{{"MONSTER_ID", 50000}, {"MOVER", 6}}});
    scene_test::Store("PetOrderContainer", T_base_pet_order::Desc(),
                      {{{"PET_ID", 1}, {"PET_BASE_ID", 71}, {"EQUAL_ORDER", 3}}, {{"PET_ID", 2}, {"PET_BASE_ID", 72}, {"EQUAL_ORDER", 2}}});
    Com::Message::MonsterDataMsg m;
    m.set_fighterid("arena");
    m.set_objectid(9);
    m.set_monsterid(50000);
    m.set_hp(70);
    auto* look = m.mutable_arenafacade();
    look->set_name("copy");
    look->set_level(20);
    look->set_maxhp(90);
    for (auto [slot, base] : {std::pair{1, 71}, std::pair{2, 72}, std::pair{3, 99}}) {
        auto* pet = look->add_arenapetmap();
        pet->set_key(slot);
        pet->set_value(base);
    }
    // The copied player's equipment comes along, not its titles or star figure.
    look->mutable_playerfacademsg()->add_equipidlist(3001);
    look->mutable_playerfacademsg()->add_titleidlist(88);
    look->mutable_playerfacademsg()->set_starprecious(5);
    RemotePlayerInfo* p = players->AddArenaPlayer(m);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isMonster);
    EXPECT_EQ(p->cid, 51000u);
    EXPECT_FLOAT_EQ(p->MOVE_SPEED, 6.0f);
    EXPECT_EQ(p->HP, 70);
    EXPECT_EQ(p->Max_HP, 90);
    EXPECT_EQ(p->UsePets, (std::vector<std::pair<int, int>>{{1, 71}})) << "only pets of the third order and above";
    EXPECT_EQ(p->equips, std::vector<int32_t>{3001});
    EXPECT_TRUE(p->titles.empty());
    EXPECT_EQ(p->starPrecious, 0);
    ASSERT_NE(players->FindView("arena"), nullptr);
    // A second record keeps the first one as the held record; the view record is the new one.
    look->set_name("other");
    EXPECT_EQ(players->AddArenaPlayer(m), p);
    EXPECT_EQ(p->name, "copy");
    ASSERT_NE(players->FindView("arena"), nullptr);
    EXPECT_EQ(players->FindView("arena")->name, "other");
    // Without its rows the opponent is not shown.
    m.set_fighterid("arena2");
    m.set_objectid(77);
    EXPECT_EQ(players->AddArenaPlayer(m), nullptr);
}

}  // namespace

// Another player's tail upgrade (the tail data's hook, set by the objects' installer) reaches
// only the record of that player id.
TEST_F(RemotePlayerManagerTest, AnotherPlayersTailLevelReachesOnlyItsRecord) {
    Com::Message::PlayerDataMsg other = Player("p2");
    other.set_playerid(8);
    players->AddRemotePlayer(Player("p1"));
    players->AddRemotePlayer(other);
    InstallObjectsLinks();
    ASSERT_TRUE(Pad_TailData::UpdateRemotePlayerTail);
    Pad_TailData::UpdateRemotePlayerTail(7, 3);
    Pad_TailData::UpdateRemotePlayerTail(99, 5);
    EXPECT_EQ(players->Find("p1")->TailID, 3);
    EXPECT_EQ(players->Find("p2")->TailID, 0);
}

// Other players and monsters walk the server's paths through one another; the main player walks
// through every character (a sleeper on his bed, a monster, an NPC) and meets only the scene: a
// wall still holds them all.
TEST(WalkersThroughEachOther, OtherPlayersAndMonstersPassThroughOneAnotherButNotThroughWalls) {
    engine::testing::RuntimeFixture rt;
    InstallObjectsLinks();
    const auto body = [](const char* name, const char* layer, engine::Vector3 at) {
        engine::Ref<engine::GameObject> go = engine::GameObject::Create(name);
        go->SetLayer(engine::LayerMask::NameToLayer(layer));
        go->transform()->SetPosition(at);
        auto cc = go->AddComponent<engine::CharacterController>();
        cc->radius = 0.5f;
        cc->height = 2;
        cc->center = {0, 1, 0};
        return cc;
    };
    struct Case {
        const char* mover;
        const char* standing;
        bool passes;
    };
    const Case cases[] = {
        {"RemotePlayer", "RemotePlayer", true},
        {"RemotePlayer", "Monster", true},
        {"Monster", "RemotePlayer", true},
        {"Monster", "Monster", true},
        {"Player", "RemotePlayer", true},
        {"Player", "Monster", true},
        {"Player", "Npc", true},
        {"RemotePlayer", "Player", true},
        {"RemotePlayer", "Default", false},  // a wall or an obstacle
        {"Player", "Default", false},
    };
    float z = 0;
    for (const Case& c : cases) {
        z += 10;
        auto standing = body("standing", c.standing, {3, 0, z});
        auto mover = body("mover", c.mover, {0, 0, z});
        mover->Move({6, 0, 0});
        const float x = mover->owner()->transform()->position().x;
        if (c.passes)
            EXPECT_NEAR(x, 6.0f, 0.01f) << c.mover << " through " << c.standing;
        else
            EXPECT_LT(x, 2.1f) << c.mover << " held by " << c.standing;
        engine::DestroyImmediate(standing->owner());
        engine::DestroyImmediate(mover->owner());
    }
    engine::Physics::Reset();
}

namespace {

// A sleeper brought into range by the bed manager is found by its fighter id but is nobody's
// admitted player: a player-id lookup does not answer it, and its leaving clears it.
TEST_F(RemotePlayerManagerTest, ABedFigureIsNoAdmittedPlayer) {
    auto record = std::make_shared<RemotePlayerInfo>();
    record->fighterId = "bed_70";
    record->BaseAttrInfo::fighterId = "bed_70";
    record->cid = 70;
    ASSERT_NE(players->AddBedRemotePlayer(record), nullptr);
    EXPECT_EQ(players->Find("bed_70"), record.get());
    EXPECT_FALSE(players->RemotePlayerInfos.ContainsKey("bed_70"));
    EXPECT_EQ(players->GetFightIdByCid(70), "") << "the online player of id 70 is not this figure";
    EXPECT_TRUE(players->OnRemotePlayerLeave("bed_70"));
    EXPECT_EQ(players->Find("bed_70"), nullptr);
}

// The sleep message hands its bed on whether the player lies down or gets up.
TEST_F(RemotePlayerManagerTest, TheSleepMessageHandsOnItsBedAsItComes) {
    players->AddRemotePlayer(Player("p1"));
    for (const bool sleeping : {true, false}) {
        SCOPED_TRACE(sleeping);
        Com::Message::S_SYN_SLEEPING msg;
        msg.set_fighterid("p1");
        msg.set_sleeping(sleeping);
        msg.set_bedid(sleeping ? 5 : 7);
        const std::string body = msg.SerializeAsString();
        NetSocket::Handler::SSleepHnadler handler;
        handler.buildMessage(std::vector<uint8_t>(body.begin(), body.end()), 3048);
        handler.action();
        EXPECT_EQ(players->Find("p1")->sleeping, sleeping);
        EXPECT_EQ(players->Find("p1")->bedId, sleeping ? 5 : 7);
    }
}

}  // namespace
