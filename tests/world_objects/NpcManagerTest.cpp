// The NPC manager on a small map: which NPC kinds a map entry places, spawning and culling as the
// main player moves, the server's states while an NPC is culled, and the bandit counts.
#include <any>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/tables/T_base_npc.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/timed_instance.pb.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/NpcManager.h"
#include "world_entity/EntityTestKit.h"

namespace {

// Map 1 (map units; 25 a world unit): one NPC row per kind at (250, 250) = world (10, 10), a
// far one at world (100, 100); map 5: two bandits.
constexpr const char* kNpcs =
    "NPC_ID,TYPE,STYLE,MAP_ID,POS_X,POS_Y,ANGLE,STYLE_EXT,CHATTYPE\n"
    "101,1,7,1,250,250,90,10,1\n"
    "102,2,7,1,250,250,0,10,1\n"
    "103,3,7,1,250,250,0,10,1\n"
    "106,6,7,1,250,250,0,10,1\n"
    "110,10,7,1,250,250,0,10,1\n"
    "111,11,7,1,250,250,0,0,0\n"
    "112,12,7,1,250,250,0,10,1\n"
    "115,15,7,1,250,250,0,10,1\n"
    "120,20,7,1,2500,2500,0,10,1\n"
    "501,11,7,5,250,250,0,10,1\n"
    "502,11,7,5,250,250,0,10,1\n"
    "201,1,7,2,250,250,0,10,1\n";

Com::Message::NPCState State(int32_t id, int32_t state) {
    Com::Message::NPCState s;
    s.set_npcid(id);
    s.set_state(state);
    return s;
}

class NpcManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        entity_test::Store<T_base_npc>("NpcContainer", kNpcs);
        CullingHooks::MainPlayerPosition = [this](engine::Vector3& p) {
            p = main;
            return true;
        };
        CullingHooks::NpcRemoveSqrDistance = [] { return 400.0f; };
        registryObject->AddComponent<PlayerManager>();
        managerObject->AddComponent<NpcManager>();
        manager = NpcManager::Instance();
        ASSERT_NE(manager, nullptr);
    }
    void TearDown() override {
        engine::DestroyImmediate(managerObject);
        engine::DestroyImmediate(registryObject);
        CullingHooks::MainPlayerPosition = nullptr;
        CullingHooks::NpcRemoveSqrDistance = nullptr;
    }
    // The model has loaded (the fixture has no model assets).
    NPCController* Loaded(int32_t npcId) {
        NPCController* npc = manager->GetNpcByNpcId(npcId);
        if (npc && !npc->IsInitial) npc->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", npc->transform()), "");
        return npc;
    }
    // Past the culling base's once-a-second pass.
    void Pass() { rt.Frames(12, 0.1f); }

    engine::testing::RuntimeFixture rt;
    engine::Vector3 main{10, 0, 10};
    engine::Ref<engine::GameObject> registryObject = engine::GameObject::Create("PlayerManager");
    engine::Ref<engine::GameObject> managerObject = engine::GameObject::Create("NpcManager");
    NpcManager* manager = nullptr;
};

TEST_F(NpcManagerTest, MapEntryPlacesOnlyTheNpcKindsOfTheMapAndSpawnsThoseNear) {
    manager->AddNPC(1);
    struct Case {
        int32_t id;
        bool near, waiting;
    } cases[] = {
        {101, true, false}, {102, false, false}, {103, false, false}, {106, false, false}, {110, true, false},
        {111, true, false}, {112, false, false}, {115, false, false}, {120, false, true},  {201, false, false},
    };
    for (const Case& c : cases) {
        const std::string id = std::to_string(c.id);
        EXPECT_EQ(manager->GetNpcByNpcId(c.id) != nullptr, c.near) << c.id;
        EXPECT_EQ(manager->waitingSpawnController.count(id) == 1, c.waiting) << c.id;
        EXPECT_EQ(PlayerManager::Instance()->GetRecipient(id) != nullptr, c.near) << c.id;
    }
    NPCController* head = Loaded(101);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->ObType, eObjectType::Npc);
    EXPECT_NEAR(head->transform()->position().x, 10.0f, 1e-4);
    EXPECT_NEAR(head->transform()->localScale().x, 1.0f, 1e-4);
    EXPECT_TRUE(head->NpcShowObj());
    // Kind 10 and 11 start hidden; chat type 0 is a drop-like object; style ext 0 gives scale 0.
    EXPECT_FALSE(Loaded(110)->NpcShowObj());
    NPCController* bandit = Loaded(111);
    EXPECT_FALSE(bandit->NpcShowObj());
    EXPECT_EQ(bandit->ObType, eObjectType::DropItem);
    EXPECT_NEAR(bandit->transform()->localScale().x, 0.0f, 1e-4);
}

// A repeated NPC id in the table stands for one NPC: the one its last row gives.
TEST_F(NpcManagerTest, ARepeatedNpcIdIsOneNpcFromItsLastRow) {
    entity_test::Store<T_base_npc>("NpcContainer", "NPC_ID,TYPE,STYLE,MAP_ID,POS_X,POS_Y,ANGLE,STYLE_EXT,CHATTYPE\n"
                                                   "301,1,7,3,250,250,0,10,1\n"
                                                   "301,1,7,3,250,250,45,10,1\n");
    manager->AddNPC(3);
    EXPECT_EQ(manager->NpcControllers().size(), 1u);
    NPCController* npc = Loaded(301);
    ASSERT_NE(npc, nullptr);
    ASSERT_NE(npc->npcInfo(), nullptr);
    EXPECT_EQ(npc->npcInfo()->Angle, 45);
}

TEST_F(NpcManagerTest, TheHideNpcSwitchShieldsTheNpcsAlreadyInTheMapAndBringsThemBack) {
    manager->AddNPC(1);
    NPCController* head = Loaded(101);
    ASSERT_NE(head, nullptr);
    ASSERT_FALSE(head->IsShield());
    manager->ShieldAll(true);
    EXPECT_TRUE(head->IsShield());
    manager->ShieldAll(false);
    EXPECT_FALSE(head->IsShield());
}

TEST_F(NpcManagerTest, CulledNpcsKeepTheirServerStateAndSpawnWithIt) {
    manager->AddNPC(1);
    Loaded(101);
    // The player walks away: the NPC object goes, its record waits.
    main = {200, 0, 200};
    Pass();
    EXPECT_EQ(manager->GetNpcByNpcId(101), nullptr);
    EXPECT_EQ(manager->waitingSpawnController.count("101"), 1u);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("101"), nullptr);
    // Hidden while culled, shown again state 0 for kind 10.
    Com::Message::S_INSTANCE_NPC_STATE msg;
    *msg.add_npcstatelist() = State(101, 1);
    *msg.add_npcstatelist() = State(110, 0);
    *msg.add_npcstatelist() = State(110, 7);  // an unknown state leaves the flag
    manager->SetInstanceNpcState(msg);
    main = {10, 0, 10};
    Pass();
    ASSERT_NE(Loaded(101), nullptr);
    EXPECT_FALSE(manager->GetNpcByNpcId(101)->NpcShowObj());
    EXPECT_FALSE(manager->GetNpcByNpcId(101)->gameObject()->activeSelf());
    // State 7 came last for 110: it stays hidden as it was made.
    EXPECT_FALSE(Loaded(110)->NpcShowObj());
    // A state for a spawned NPC applies at once.
    Com::Message::S_INSTANCE_NPC_STATE show;
    *show.add_npcstatelist() = State(101, 0);
    manager->SetInstanceNpcState(show);
    EXPECT_TRUE(manager->GetNpcByNpcId(101)->gameObject()->activeSelf());
}

TEST_F(NpcManagerTest, BanditsDownAreCountedPerMapAndNeverUncounted) {
    Com::Message::S_JIAOFEI_NPC_STATE down;
    *down.add_npcstatelist() = State(501, 2);
    *down.add_npcstatelist() = State(502, 2);
    *down.add_npcstatelist() = State(999, 2);  // no row: kept, not counted
    manager->SetJiaoFeiNpcState(down);
    ASSERT_EQ(manager->JiaoFeiNpcDeadNum.count(5), 1u);
    EXPECT_EQ(manager->JiaoFeiNpcDeadNum[5].size(), 2u);
    EXPECT_EQ(manager->NpcControllersState.count(999), 1u);
    Com::Message::S_JIAOFEI_NPC_STATE up;
    *up.add_npcstatelist() = State(501, 0);
    manager->SetJiaoFeiNpcState(up);
    EXPECT_EQ(manager->JiaoFeiNpcDeadNum[5].size(), 2u);
    // Dispose forgets the map's NPCs but keeps both state tables.
    manager->AddNPC(1);
    manager->Dispose();
    EXPECT_TRUE(manager->NpcControllers().empty());
    EXPECT_TRUE(manager->waitingSpawnController.empty());
    EXPECT_TRUE(manager->allShowBaseController.empty());
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("101"), nullptr);
    EXPECT_EQ(manager->NpcControllersState.at(501), 0);
    EXPECT_EQ(manager->JiaoFeiNpcDeadNum[5].size(), 2u);
}

TEST_F(NpcManagerTest, AServerNpcWithoutARowIsRefusedAndARecordOfAnotherKindIsNotSpawned) {
    manager->AddServerNpc(4242);
    EXPECT_TRUE(manager->NpcControllers().empty());
    auto other = std::make_shared<BaseAttrInfo>();
    other->fighterId = "x";
    manager->AutoSpawn(other);
    EXPECT_TRUE(manager->NpcControllers().empty());
}

// Scripts add an NPC beside the player and turn it toward the player through the manager's door.
TEST_F(NpcManagerTest, ScriptsAddAServerNpcAndTurnItTowardThePlayer) {
    engine::Ref<engine::GameObject> meObject = engine::GameObject::Create("me");
    meObject->transform()->SetPosition(main);
    engine::Ref<BaseController> me = meObject->AddComponent<BaseController>();
    me->CacheTrans = meObject->transform();
    BaseController::MainCharacter = me.get();
    auto call = [](const char* name, int32_t id) {
        const std::any args[] = {id};
        engine::TypeRegistry::InvokeStatic("NpcManager", name, args);
    };
    call("AddServerNpc", 112);
    ASSERT_EQ(manager->NpcControllers().size(), 1u);
    const NPCController* added = manager->NpcControllers()[0];
    EXPECT_EQ(added->npcInfo()->Type, 6);
    EXPECT_EQ(PlayerManager::Instance()->GetRecipient("112"), added);
    manager->AddNPC(1);
    NPCController* npc = Loaded(101);
    ASSERT_NE(npc, nullptr);
    ASSERT_TRUE(npc->CacheTrans);
    npc->CacheTrans->SetPosition({10, 0, 4});  // south of the player, facing away
    npc->CacheTrans->LookAt({10, 0, 0});
    call("NpcLookAtPlayer", 101);
    const engine::Vector3 f = npc->CacheTrans->forward();
    EXPECT_NEAR(f.x, 0, 1e-3f);
    EXPECT_NEAR(f.z, 1, 1e-3f) << "faces the player";
    call("NpcLookAtPlayer", 999);  // no such NPC: nothing
    BaseController::MainCharacter = nullptr;
    engine::DestroyImmediate(meObject);
}

}  // namespace
