// The small random step after entering a map of the general value "entrymapcanmove": the main
// player moves by whole units from -5 to 4 in x and z and sends that point as a joystick move;
// other maps leave it where it stands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../world_entity/EntityTestKit.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameConst.h"
#include "core/game/GameMapToMapState.h"
#include "features/role/RoleInfo.h"
#include "hotfix/FillSlot.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/PlayerMapInfo.h"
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

}  // namespace
