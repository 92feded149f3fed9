// The fighter registry: objects spawned for the server's records and taken out again, the
// alliance types after a PK-mode change, the nearest-object sort and the photo lists.
#include <gtest/gtest.h>

#include "EntityTestKit.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "protocol/proto/combat_drop.pb.h"
#include "net/MessageHandler.h"
#include "world/combat/CombatDropHandlers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/scene_records.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/entity/controller/WorldObjectSpawner.h"
#include "world/ai/AILinks.h"
#include "world/ai/MonsterAIManager.h"
#include "world/combat/CombatLinks.h"
#include "world/combat/WorldServices.h"
#include "protocol/proto/player_records.pb.h"
#include "world/objects/RemotePlayerManager.h"

using namespace entity_test;

namespace {

// Drives the fighter registry through a real PlayerManager component, with a plain RoleInfo
// standing for the main player. Controllers enter the registry through WorldObjectSpawner or
// RemotePlayerManager, and the tests look them up again by fighter id to check position,
// attributes and alliance type. The registry instance, the role pointer and the hooks are static,
// so they outlive a test. TearDown undoes what SetUp installed, and a test that sets further hooks
// or swaps the instance has to put them back itself.
class FighterRegistryTest : public EntityFixture {
protected:
    void SetUp() override {
        // The base part comes first, so the entity manager is current and the uid counter is back
        // at 0 before the registry component exists.
        EntityFixture::SetUp();
        go = engine::GameObject::Create("PlayerManager");
        pm = go->AddComponent<PlayerManager>().get();
        // A bare pointer to the fixture's own member: tests change role directly and the registry
        // sees it on its next pass. TearDown must clear it before role dies.
        PlayerManager::characterInfo = &role;
    }
    void TearDown() override {
        RemotePlayerManager::DestroyInstance();
        PlayerManager::characterInfo = nullptr;
        // The alliance test leaves a lambda here that refers to a local of its finished body, so
        // it is dropped before the registry object is destroyed.
        FighterRegistryHooks::IsTeamMate = nullptr;
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
        EntityFixture::TearDown();
    }
    // Positions are in map units, 25 to a world unit, so x = 125 lands at 5. The id doubles as the
    // name. The pointer is not owned by the caller and is null when the spawner refuses the
    // record.
    BaseController* Spawn(eObjectType type, const std::string& id, int32_t x = 0, int32_t y = 0) {
        return WorldObjectSpawner::Spawn({type, id, id, 1, 1, 1, 100, 100, x, y, 0}).get();
    }
    // HP and its maximum differ on purpose, so a mix-up of the two would show in the attribute
    // check. Fields not set here, such as the guild, keep their protobuf defaults.
    static Com::Message::PlayerDataMsg Player(const std::string& id, int32_t x) {
        Com::Message::PlayerDataMsg m;
        m.set_fighterid(id);
        m.set_name(id);
        m.set_posx(x);
        m.set_hp(50);
        m.set_maxhp(80);
        return m;
    }

    RoleInfo role;
    engine::Ref<engine::GameObject> go;
    PlayerManager* pm = nullptr;
};

TEST_F(FighterRegistryTest, ManagerRecordsSpawnRegisterAndLeaveTheirObjects) {
    // SetUp never calls SetInstance: adding the component is enough to make it the current
    // registry.
    ASSERT_EQ(PlayerManager::Instance(), pm);
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    players.AddPlayer(Player("p1", 250));
    players.AddPlayer(Player("p2", 500));
    ASSERT_EQ(pm->Recipients.size(), 2u);
    BaseController* p1 = pm->GetRecipient("p1");
    ASSERT_NE(p1, nullptr);
    EXPECT_EQ(p1->ObType, eObjectType::RemoteCharacter);
    EXPECT_FLOAT_EQ(p1->Position().x, 10.0f);  // 25 map units per world unit
    EXPECT_EQ(p1->BaseAttr()->HP, 50);
    EXPECT_EQ(p1->Name(), "p1");

    // The same fighter again is refreshed in place and moved; the registry keeps one entry.
    players.AddPlayer(Player("p1", 750));
    ASSERT_EQ(pm->Recipients.size(), 2u);
    EXPECT_FLOAT_EQ(pm->GetRecipient("p1")->Position().x, 30.0f);

    // Takes map units like the spawn record: 1000 / 25 = 40.
    players.SetPosition("p2", 1000, 0);
    EXPECT_FLOAT_EQ(pm->GetRecipient("p2")->Position().x, 40.0f);
    players.RemovePlayer("p2");
    EXPECT_EQ(pm->GetRecipient("p2"), nullptr);
    // A player in view without an object of its own is no object to remove: its view record stays.
    RemotePlayerInfo seen;
    seen.fighterId = "v1";
    players.AddViewPlayer(seen);
    players.ClientDisconnectClear();
    EXPECT_EQ(pm->Recipients.size(), 0u);
    EXPECT_EQ(players.DicViewInfo.count("v1"), 1u);
}

TEST_F(FighterRegistryTest, NoRegistryNoObjectAndDestroyedObjectsLeaveTheRegistry) {
    BaseController* p = Spawn(eObjectType::RemoteCharacter, "p1");
    ASSERT_NE(p, nullptr);
    // The object is destroyed behind the registry's back, without a remove call. The immediate
    // form matters, as the lookup below follows without a frame in between.
    engine::DestroyImmediate(engine::Ref<engine::Object>(p->gameObject()));
    EXPECT_EQ(pm->GetRecipient("p1"), nullptr);
    // Two separate refusals: here the registry is present but the id is empty; below, the id is
    // filled in but there is no registry.
    EXPECT_FALSE(WorldObjectSpawner::Spawn({eObjectType::Monster, "", "", 0, 0, 0, 0, 0, 0, 0, 0}));
    PlayerManager::SetInstance(nullptr);
    EXPECT_FALSE(WorldObjectSpawner::Spawn({eObjectType::Monster, "m9", "", 0, 0, 0, 0, 0, 0, 0, 0}));
    PlayerManager::SetInstance(pm);
}

TEST_F(FighterRegistryTest, AllianceTypesFollowThePkState) {
    // In nearly every row the type before the pass is Npc, which no row expects afterwards, so a
    // pass that did nothing would fail.
    struct Case {
        uint32_t pk;
        bool mate;
        uint32_t clan;  // the other player's guild (the main player's is 7)
        int32_t opt;    // the other player's side (the main player's is 1)
        AllianceType before, want;
    };
    // Rows set the unused inputs against the expected result. Under mode 1 a teammate of the same
    // guild and side is still an enemy; under mode 4 side 1 against 1 gives a teammate though the
    // team hook says no, and side 2 an enemy though it says yes. Mode 9 matches none of the
    // handled modes and ends neutral.
    const Case cases[] = {
        {0, true, 0, 0, AllianceType::Npc, AllianceType::TeammateCharacter},
        {0, false, 0, 0, AllianceType::Npc, AllianceType::Neutrality},
        {1, true, 7, 1, AllianceType::Npc, AllianceType::EnemyCharacter},
        {2, true, 0, 0, AllianceType::Npc, AllianceType::TeammateCharacter},
        {2, false, 0, 0, AllianceType::Npc, AllianceType::EnemyCharacter},
        {3, false, 8, 0, AllianceType::Npc, AllianceType::EnemyCharacter},
        // Same guild: left as it was (an enemy under the whole-PK mode stays one).
        {3, false, 7, 0, AllianceType::EnemyCharacter, AllianceType::EnemyCharacter},
        {4, false, 0, 1, AllianceType::Npc, AllianceType::TeammateCharacter},
        {4, true, 0, 2, AllianceType::Npc, AllianceType::EnemyCharacter},
        {9, true, 0, 1, AllianceType::Npc, AllianceType::Neutrality},
    };
    role.clanid = 7;
    role.opt = 1;
    BaseController* p = Spawn(eObjectType::RemoteCharacter, "p1");
    BaseController* m = Spawn(eObjectType::Monster, "m1");
    // Set once, outside the loop, and checked after each row: the pass must leave monsters alone.
    m->SetAllianceType(AllianceType::EnemyMonster);
    for (const Case& c : cases) {
        role.pk_state = c.pk;
        FighterRegistryHooks::IsTeamMate = [&c](const std::string&) { return c.mate; };
        p->BaseAttr()->clanid = c.clan;
        p->BaseAttr()->opt = c.opt;
        // Set last, directly before the pass, so that the pass starts from exactly this type.
        p->SetAllianceType(c.before);
        pm->UpdateControllersAllianceType();
        EXPECT_EQ(p->AllianceType(), c.want) << "pk " << c.pk << " mate " << c.mate << " clan " << c.clan;
        EXPECT_EQ(m->AllianceType(), AllianceType::EnemyMonster);
    }
}

TEST_F(FighterRegistryTest, NearestSortHalvesNpcDistancesAndPhotoListsStartAfresh) {
    // Squared ground distances: the NPC at 6 counts 18, the player at 5 counts 25.
    Spawn(eObjectType::RemoteCharacter, "player5", 125, 0);
    Spawn(eObjectType::Npc, "npc6", 150, 0);
    // At 25 / 25 = 1 world unit this is the closest object of the three, so its absence from the
    // first list shows that monsters are left out, not merely sorted last.
    Spawn(eObjectType::Monster, "monster1", 25, 0);
    const auto& near = pm->SortBcsByToDisUp({0, 0, 0});
    EXPECT_EQ(near, (std::vector<std::string>{"npc6", "player5"}));

    EXPECT_EQ(*pm->SortBcsByToDisUpPhoto(true, 0), std::vector<std::string>{"npc6"});
    // The same call again must give one entry, not two: the list is rebuilt for each call instead
    // of being added to.
    EXPECT_EQ(*pm->SortBcsByToDisUpPhoto(true, 0), std::vector<std::string>{"npc6"});
    // The second argument picks the kind: 0 lists NPCs and 1 monsters. An unknown kind such as 7
    // gives a null pointer, not an empty list, so callers have to test before dereferencing.
    EXPECT_EQ(*pm->SortBcsByToDisUpPhoto(true, 1), std::vector<std::string>{"monster1"});
    EXPECT_EQ(pm->SortBcsByToDisUpPhoto(true, 7), nullptr);
}

TEST_F(FighterRegistryTest, CombatServicesLiveWithTheComponent) {
    // The hooks have to be in place before the second component is added, because its creation
    // starts the services.
    PlayerManager::InstallServices();
    InstallCombatServiceLinks();
    InstallMonsterAILinks();
    engine::Ref<engine::GameObject> second = engine::GameObject::Create("PlayerManager2");
    PlayerManager* made = second->AddComponent<PlayerManager>().get();
    EXPECT_EQ(PlayerManager::Instance(), made);  // a new component replaces the instance
    ASSERT_TRUE(WorldServices::DamageProcess && WorldServices::TargetSelectEffect);
    EXPECT_TRUE(WorldServices::ComboSystem->initialised);
    EXPECT_TRUE(AIServices::MonsterAIMgr->running);
    // Written into the service and read back through the component, which shows that the hook
    // joins the two.
    WorldServices::TargetSelectEffect->SelectRootGuid = 100000007;
    EXPECT_EQ(made->SelectRootGuid(), 100000007u);
    bool ran = false;
    // No frame runs between this and the destruction, so only the clearing of the services can set
    // the flag.
    WorldServices::DamageProcess->AddDelayAction([&ran] { ran = true; });
    engine::DestroyImmediate(engine::Ref<engine::Object>(second));
    EXPECT_TRUE(ran);  // pending delayed actions run when the services are cleared
    EXPECT_FALSE(WorldServices::DamageProcess);
    EXPECT_FALSE(AIServices::MonsterAIMgr);
    EXPECT_EQ(PlayerManager::Instance(), nullptr);
    // Destroying the current instance leaves null and does not fall back to the fixture's earlier
    // component, so that one is restored by hand.
    PlayerManager::SetInstance(pm);
    // Left set, these static hooks would start the combat services for the component of the next
    // test's SetUp too.
    PlayerManagerHooks::StartCombatServices = nullptr;
    PlayerManagerHooks::ClearCombatServices = nullptr;
    PlayerManagerHooks::StartMonsterAI = nullptr;
    PlayerManagerHooks::ClearMonsterAI = nullptr;
    PlayerManagerHooks::StepCombat = nullptr;
    PlayerManagerHooks::SelectRootGuid = nullptr;
    PlayerManagerHooks::AfterFrame = nullptr;
    WorldObjectHooks::RemoveSelectRoot = nullptr;
}

}  // namespace

namespace {

// Keeps only the ids, in order of arrival, so a test can check both which events came and their
// sequence.
struct UiRecorder : CorvEventFrame::KrellBase {
    std::vector<uint16_t> ids;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { ids.push_back(msg.msgId); }
};

// A player's death from the server goes through the message handler to the registry: the
// main player's role loses its HP and the main screen refreshes; another player's death goes
// to the remote-player manager.
TEST_F(FighterRegistryTest, PlayerDeathReachesTheRegistryThroughItsHandler) {
    static constexpr uint16_t kIds[] = {39157, 39192};
    UiRecorder ui;
    CorvEventFrame::UIBase::RegistSelf(&ui, kIds);
    std::vector<std::string> remoteDead;
    FighterRegistryHooks::RemotePlayerDie = [&](const Com::Message::S_PLAYER_DEAD& msg) {
        remoteDead.push_back(msg.figherid());
    };
    // Must be a reference: a changed copy would leave the handler calling the old link. The old
    // value is saved and put back at the end.
    auto& link = NetSocket::Handler::CombatDrops::links().playerDead;
    const auto savedLink = link;
    link = [this](const Com::Message::S_PLAYER_DEAD& m) { pm->OnPlayerDie(m); };
    role.fighterId = "p_1";
    role.HP = 40;

    // Sends real serialised bytes through the handler lookup, so parsing and dispatch are covered
    // as well. The span only views the bytes, which therefore stay alive until the action has run.
    // A failed assert leaves just this lambda, not the test.
    auto deliver = [](const std::string& dead) {
        Com::Message::S_PLAYER_DEAD msg;
        msg.set_figherid(dead);
        msg.set_atkname("bandit");
        const std::string bytes = msg.SerializeAsString();
        auto h = NetSocket::MessageHandler::Handler(
            std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 3019);
        ASSERT_TRUE(h);
        h->action();
    };
    deliver("p_2");
    EXPECT_EQ(remoteDead, std::vector<std::string>{"p_2"});
    EXPECT_EQ(role.HP, 40);
    EXPECT_TRUE(ui.ids.empty());

    // This id equals the role's own, so HP falls from 40 to 0 and both screen events fire, while
    // the remote list stays at the one entry from before.
    deliver("p_1");
    EXPECT_EQ(role.HP, 0);
    EXPECT_EQ(ui.ids, (std::vector<uint16_t>{39157, 39192}));
    EXPECT_EQ(remoteDead.size(), 1u);

    // The recorder lives on the stack, so it has to be unregistered, with the same ids, before the
    // test returns.
    CorvEventFrame::UIBase::UnRegistSelf(&ui, kIds);
    FighterRegistryHooks::RemotePlayerDie = nullptr;
    link = savedLink;
}

// A PK-mode change that turns a player's alliance redraws its plate with the buffs it shows;
// a cart robber's friendly reading is never written back into its stored type.
TEST_F(FighterRegistryTest, AllianceChangeKeepsTheShownBuffsAndARobberIsNotStuckAsFriend) {
    struct Redraw {
        std::string id;
        int64_t server;
        std::vector<int32_t> buffs;
    };
    std::vector<Redraw> redraws;
    FighterRegistryHooks::UpdateHeadBuffs = [&](BaseController& bc, int64_t server, const std::vector<int32_t>& b) {
        redraws.push_back({bc.FighterID, server, b});
    };
    FighterRegistryHooks::RemoteShowBuffs = [](const std::string& id) {
        return id == "p1" ? std::vector<int32_t>{901, 902} : std::vector<int32_t>{};
    };
    BaseController* p = Spawn(eObjectType::RemoteCharacter, "p1");
    // The server number is packed into the player id as whole multiples of CrossNumber: 3
    // multiples plus 5 must come back as server 3 in the redraw.
    p->BaseAttr()->playerid = 3 * int32_t(BaseAttrInfo::CrossNumber()) + 5;
    // Setting the type may redraw as well, so the list is emptied only afterwards and counts
    // nothing but the passes below.
    p->SetAllianceType(AllianceType::Neutrality);
    redraws.clear();  // the spawn's own pass
    role.pk_state = 1;  // whole: everybody is an enemy
    pm->UpdateControllersAllianceType();
    // An assert, since the lines below index the first element.
    ASSERT_EQ(redraws.size(), 1u);
    EXPECT_EQ(redraws[0].id, "p1");
    EXPECT_EQ(redraws[0].server, 3);
    EXPECT_EQ(redraws[0].buffs, (std::vector<int32_t>{901, 902}));
    pm->UpdateControllersAllianceType();
    EXPECT_EQ(redraws.size(), 1u) << "an unchanged type draws nothing";
    FighterRegistryHooks::UpdateHeadBuffs = nullptr;
    FighterRegistryHooks::RemoteShowBuffs = nullptr;

    // A same-guild robber under the guild mode keeps its stored type, not its robbing reading.
    RemotePlayerManager& players = RemotePlayerManager::CreateInstance();
    Com::Message::PlayerDataMsg robber = Player("r1", 0);
    robber.set_guildid(7);
    // This state makes the accessor read Frat while the stored field keeps another value; the
    // checks below depend on that split.
    robber.set_jiebiaostate(1);
    players.AddPlayer(robber);
    BaseController* r = pm->GetRecipient("r1");
    ASSERT_NE(r, nullptr);
    r->SetAllianceType(AllianceType::Neutrality);
    ASSERT_EQ(r->AllianceType(), AllianceType::Frat);
    // The same guild as the robber's, so under mode 3 the pass has no new type to give.
    role.clanid = 7;
    role.pk_state = 3;
    pm->UpdateControllersAllianceType();
    // Reads the field, not the accessor. Had the pass taken the accessor's reading and stored it,
    // Frat would stand here and outlast the robbing state.
    EXPECT_EQ(r->allianceType, AllianceType::Neutrality) << "left as it was";
}

}  // namespace
