// The small random step after entering a map of the general value "entrymapcanmove": the main
// player moves by whole units from -5 to 4 in x and z and sends that point as a joystick move;
// other maps leave it where it stands.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../world_entity/EntityTestKit.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_map_entry.h"
#include "core/data/GameConst.h"
#include "core/game/GameMapToMapState.h"
#include "features/role/RoleInfo.h"
#include "common/CorvEventFrame/KrellBase.h"
#include "world/scene/MapHandlers.h"
#include "features/boss/Pad_BossData.h"
#include "hotfix/FillSlot.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/PlayerMapInfo.h"
#include "world/scene/TerrainWorldManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/player/ProtectCameraFromWallClip.h"
#include "engine/render/Camera.h"

namespace {

TEST(MapEntryStep, ListedMapsMoveTheMainPlayerASmallStepAndSendItAsAJoystickMove) {
    engine::testing::RuntimeFixture rt;
    entity_test::Store<T_base_general>("generalContainer", "KEY,VALUE\nentrymapcanmove,\"2001,2002\"\n");
    GameConst consts;
    consts.InitialGeneralGameConst();
    ASSERT_EQ(consts.EntryMapCanMove(), (GameConst::IntList{2001, 2002}));
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->MainObject = body;
    pc->CacheTrans = body->transform();
    pc->InitComponents();
    pc->IsInitial = true;
    pc->AnimState = std::make_unique<AnimatorHelp::AnimatorStateHelp>();
    pc->sg->Start();
    PlayController::SetInstance(pc);
    std::vector<std::pair<engine::Vector3, int>> sent;
    WorldObjectHooks::SendSynPath = [&sent](engine::Vector3 p, int movetype) { sent.emplace_back(p, movetype); };

    GameMapToMapState change;
    const engine::Vector3 start(100, 0, 200);
    pc->SetSelfPosition(start);
    change.EntryMapToSmallMove(3000);
    EXPECT_TRUE(sent.empty()) << "a map off the list";
    EXPECT_EQ(pc->Position().x, start.x);
    EXPECT_EQ(pc->Position().z, start.z);

    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        rt.Frames(3, 0.05f);  // the move report waits 0.1 s between sends
        // Each round from a new point: a report of the point last reported is not repeated.
        const engine::Vector3 from = start + engine::Vector3(20.0f * float(i), 0, 0);
        pc->SetSelfPosition(from);
        sent.clear();
        change.EntryMapToSmallMove(i % 2 ? 2002 : 2001);
        const engine::Vector3 now = pc->Position();
        const float dx = now.x - from.x, dz = now.z - from.z;
        EXPECT_EQ(dx, float(int(dx))) << "whole units";
        EXPECT_GE(dx, -5.0f);
        EXPECT_LE(dx, 4.0f);
        EXPECT_GE(dz, -5.0f);
        EXPECT_LE(dz, 4.0f);
        EXPECT_EQ(now.y, start.y);
        // A draw of no step at all has nothing to report.
        if (dx == 0 && dz == 0) continue;
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first.x, now.x);
        EXPECT_EQ(sent[0].first.z, now.z);
        EXPECT_EQ(sent[0].second, 0) << "an ordinary move";
    }
    WorldObjectHooks::SendSynPath = nullptr;
    PlayController::SetInstance(nullptr);
    engine::DestroyImmediate(body);
}

// Entering a map brings the camera back to the set view only when the wall check last pulled
// it in; otherwise the tilt the player chose stays.
TEST(MapEntryStep, TheCameraGoesBackToTheSetViewOnlyAfterTheWallPulledItIn) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> rigGo = engine::GameObject::Create("CameraRig");
    engine::Ref<engine::GameObject> pivot = engine::GameObject::Create("Pivot", rigGo->transform());
    engine::Ref<engine::GameObject> cam = engine::GameObject::Create("MainCamera", pivot->transform());
    cam->AddComponent<engine::Camera>();
    cam->transform()->SetLocalPosition({0, 0, -12});
    FreeLookCam* rig = rigGo->AddComponent<FreeLookCam>().get();
    ASSERT_EQ(FreeLookCam::Instance(), rig);
    rt.Frames(1, 0.02f);
    GameMapToMapState change;
    auto tilt = [&] {
        const float x = pivot->transform()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    };
    for (const bool pulledIn : {false, true}) {
        SCOPED_TRACE(pulledIn ? "pulled in" : "free");
        pivot->transform()->SetLocalEulerAngles({50, 0, 0});
        ProtectCameraFromWallClip::protecting = pulledIn;
        change.MajorEnterNewMap(1);
        EXPECT_NEAR(tilt(), pulledIn ? rig->DefaultCameraTiltAngle : 50.0f, 0.01f);
    }
    ProtectCameraFromWallClip::protecting = false;
    engine::DestroyImmediate(rigGo);
}

}  // namespace

namespace {

// The end of a map change runs the state's own entry steps, so a fix written against the
// state's names replaces them where the change calls them: its activity check decides whether
// the rest of the entry runs, and its restore steps are the ones a big map runs.
TEST(MapEntryStep, TheChangesOwnEntryStepsTakeAFixWhereTheChangeCallsThem) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    RoleInfo* saved = PlayerManager::characterInfo;
    PlayerManager::characterInfo = &role;
    GameMapToMapState change;
    PlayerMapInfo info;
    info.MapID = 3000;
    info.BattleType = 1;

    constexpr const char* kExit = "__GameMapToMapState__ExitBattleHandler_Int32_Boolean__Delegate";
    std::vector<int32_t> asked;
    bool takeIt = true;
    ASSERT_TRUE(hotfix::FillSlot<bool(void*, int32_t)>(kExit, [&](void* self, int32_t battleType) {
        EXPECT_EQ(self, &change);
        asked.push_back(battleType);
        return takeIt;
    }));
    role.PlayerBattleType = 7;
    change.DoExitBattleHandler(info);
    EXPECT_EQ(asked, std::vector<int32_t>{1});
    EXPECT_EQ(role.PlayerBattleType, 7) << "the fix took the entry: the rest does not run";
    takeIt = false;
    change.DoExitBattleHandler(info);
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_EQ(role.PlayerBattleType, 1) << "the fix left it: the rest of the entry runs";
    hotfix::ClearSlot(kExit);

    constexpr const char* kAct4 = "__GameMapToMapState__DoAct4_Void__Delegate";
    constexpr const char* kAct5 = "__GameMapToMapState__DoAct5_Void__Delegate";
    std::vector<std::string> restores;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kAct4, [&](void*) { restores.push_back("act4"); }));
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kAct5, [&](void*) { restores.push_back("act5"); }));
    EXPECT_TRUE(change.DoDigongBoss(info.MapID));
    EXPECT_EQ(restores, (std::vector<std::string>{"act4", "act5"})) << "a big map off the boss list restores";
    restores.clear();
    role.PlayerBattleType = 3;
    EXPECT_TRUE(change.DoDigongBoss(info.MapID));
    EXPECT_TRUE(restores.empty()) << "an instance map keeps its screen";
    hotfix::ClearSlot(kAct4);
    hotfix::ClearSlot(kAct5);
    PlayerManager::characterInfo = saved;
}

// Records the ids of the instance guide's and the main screen's posts an entry's boss step makes.
class DigongPosts : public CorvEventFrame::KrellBase {
public:
    static constexpr uint16_t kIds[] = {39052, 39679, 39126, 39136};
    DigongPosts() { CorvEventFrame::UIBase::RegistSelf(this, kIds); }
    ~DigongPosts() override { CorvEventFrame::UIBase::UnRegistSelf(this, kIds); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { got.push_back(msg.msgId); }
    std::vector<uint16_t> got;
};

// The enter-map handler's boss step and the map change's are one: each case posts the same
// from either, and each restores the open world through its own class's DoAct4 and DoAct5.
TEST(MapEntryStep, TheBossStepOfTheHandlerAndOfTheChangeAreOne) {
    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    RoleInfo* saved = PlayerManager::characterInfo;
    PlayerManager::characterInfo = &role;
    Pad_BossData::Instance().DigongBossMapIds[1004] = {};
    GameMapToMapState change;
    using Handler = NetSocket::Handler::SEnterMap;
    const struct {
        const char* what;
        int32_t mapId, battleType;
        std::vector<uint16_t> posts;
    } cases[] = {
        {"a big map off the list: the guide closes, the open world comes back", 2, 1, {39052, 39126, 39136}},
        {"an underground-boss map: the guide opens on its battle view", 1004, 3, {39052}},
        {"an instance map off the list, no guide panel: nothing", 2, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        role.PlayerBattleType = c.battleType;
        DigongPosts posts;
        EXPECT_TRUE(Handler::DoDigongBoss(c.mapId));
        const std::vector<uint16_t> handlerPosts = std::exchange(posts.got, {});
        EXPECT_TRUE(change.DoDigongBoss(c.mapId));
        const std::vector<uint16_t> changePosts = posts.got;
        EXPECT_EQ(handlerPosts, c.posts);
        EXPECT_EQ(changePosts, c.posts);
    }
    // Each entry's restore is its own class's: a fix of the handler's DoAct4 is met from the
    // handler's entry only, a fix of the change's from the change's only.
    constexpr const char* kHandlerAct4 = "__NetSocket_Handler_SEnterMap__DoAct4_Void__Delegate";
    constexpr const char* kChangeAct4 = "__GameMapToMapState__DoAct4_Void__Delegate";
    std::vector<std::string> met;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kHandlerAct4, [&](void*) { met.push_back("handler"); }));
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kChangeAct4, [&](void*) { met.push_back("change"); }));
    role.PlayerBattleType = 1;
    Handler::DoDigongBoss(2);
    change.DoDigongBoss(2);
    EXPECT_EQ(met, (std::vector<std::string>{"handler", "change"}));
    // A fix of the handler's boss step is the handler's alone; the change keeps its own slot.
    constexpr const char* kHandlerBoss = "__NetSocket_Handler_SEnterMap__DoDigongBoss_Int32_Boolean__Delegate";
    ASSERT_TRUE(hotfix::FillSlot<bool(void*, int32_t)>(kHandlerBoss, [&](void*, int32_t) {
        met.push_back("handler boss");
        return true;
    }));
    met.clear();
    Handler::DoDigongBoss(2);
    change.DoDigongBoss(2);
    EXPECT_EQ(met, (std::vector<std::string>{"handler boss", "change"}));
    hotfix::ClearSlot(kHandlerBoss);
    hotfix::ClearSlot(kHandlerAct4);
    hotfix::ClearSlot(kChangeAct4);
    Pad_BossData::Instance().DigongBossMapIds.Remove(1004);
    PlayerManager::characterInfo = saved;
}

// The new map's exits become portals at the grid conversion of their table points, each named
// for the map it leads to; a fix of the conversion moves them with it.
TEST(MapEntryStep, ThePortalsStandWhereTheGridConversionPutsTheirTablePoints) {
    engine::testing::RuntimeFixture rt;
    entity_test::Store<T_base_map>("MapContainer", "MAP_ID,NAME\n1,新手村\n2,主城\n3,野外\n");
    entity_test::Store<T_base_map_entry>("MapEntryContainer",
                                         "MAP_ENTRY_ID,MAP_ID,MAP_POS_X,MAP_POS_Y,TO_MAP_ID\n"
                                         "101,1,1900,1000,2\n102,3,50,75,1\n103,1,250,125,3\n");
    engine::Ref<engine::GameObject> world = engine::GameObject::Create("Terrain");
    world->AddComponent<TerrainWorldManager>();
    ASSERT_NE(TerrainWorldManager::Instance(), nullptr);

    constexpr const char* kAdd = "__TerrainWorldManager__AddTerrainEffect_String_List_List_eSceneEffectType_Void__Delegate";
    struct Added {
        std::string particle;
        std::vector<engine::Vector3> at;
        std::vector<std::string> names;
    };
    std::vector<Added> added;
    ASSERT_TRUE((hotfix::FillSlot<void(void*, const std::string&, const std::vector<engine::Vector3>&,
                                       const std::vector<std::string>*, eSceneEffectType)>(
        kAdd, [&](void*, const std::string& particle, const std::vector<engine::Vector3>& at,
                  const std::vector<std::string>* names, eSceneEffectType type) {
            if (type == eSceneEffectType::Delivery) added.push_back({particle, at, names ? *names : std::vector<std::string>{}});
        })));
    GameMapToMapState change;
    change.targetMapId = 1;
    change.CreatTerrainDynamicObject();
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(added[0].particle, "chuansongmen");
    EXPECT_EQ(added[0].names, (std::vector<std::string>{"主城", "野外"}));
    ASSERT_EQ(added[0].at.size(), 2u);
    EXPECT_EQ(added[0].at[0], engine::Vector3(76, 0, 40));
    EXPECT_EQ(added[0].at[1], engine::Vector3(10, 0, 5));

    constexpr const char* kToWorld = "__GameGrid__GetGamePos_Object_Object__Delegate";
    ASSERT_TRUE((hotfix::FillSlot<engine::Vector3(void*, const engine::Vector3*)>(
        kToWorld, [](void*, const engine::Vector3* p) { return engine::Vector3(p->x / 50, p->y / 50, p->z / 50); })));
    added.clear();
    change.CreatTerrainDynamicObject();
    hotfix::ClearSlot(kToWorld);
    hotfix::ClearSlot(kAdd);
    ASSERT_EQ(added.size(), 1u);
    ASSERT_EQ(added[0].at.size(), 2u);
    EXPECT_EQ(added[0].at[0], engine::Vector3(38, 0, 20));
    EXPECT_EQ(added[0].at[1], engine::Vector3(5, 0, 2.5f));
    engine::DestroyImmediate(engine::Ref<engine::Object>(world));
}

}  // namespace
