// The NPC dialog's camera turn on a small map: the way back recorded at the first turn (and kept
// while the camera already looks at the NPC or its pivot stands displaced), the NPC view, the
// player hidden from the camera and shown again, the immediate move of a dialog opened from the
// UI against the one-second move of a tap in the world, and an NPC not in the scene.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "../config_tables/TableFixture.h"
#include "common/CorvEventFrame/UIManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_npc.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "features/npc/pad_npc.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/AutoCullingManager.h"
#include "world/objects/NpcManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"

namespace {

using engine::Ref;
constexpr int kPlayerLayer = 8;

class NpcDialogCamera : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        // NPC 101 stands at world (10, 10) on map 1, turned 90 degrees.
        config_tables_test::Store<T_base_npc>("NpcContainer",
                                              "NPC_ID,TYPE,STYLE,MAP_ID,POS_X,POS_Y,ANGLE,STYLE_EXT,CHATTYPE\n"
                                              "101,1,7,1,250,250,90,10,1\n");
        CullingHooks::MainPlayerPosition = [](engine::Vector3& p) {
            p = {10, 0, 10};
            return true;
        };
        CullingHooks::NpcRemoveSqrDistance = [] { return 400.0f; };
        registry->AddComponent<PlayerManager>();
        managerGo->AddComponent<NpcManager>();
        NpcManager::Instance()->AddNPC(1);
        rt.Frames(12, 0.1f);
        npc = NpcManager::Instance()->GetNpcByNpcId(101);
        ASSERT_NE(npc, nullptr);
        if (!npc->IsInitial) npc->OnLoadAssetSuccess(true, 0, engine::GameObject::Create("model", npc->transform()), "");

        body = engine::GameObject::Create("Player");
        player = body->AddComponent<PlayController>().get();
        PlayController::SetInstance(player);
        player->MainObject = body;
        player->CacheTrans = body->transform();
        player->InitComponents();
        player->IsInitial = true;
        player->mHeadInfoIndex = 0;  // the player has a head display whose name can hide

        rigGo = engine::GameObject::Create("FreeLookCameraRig");
        Ref<engine::GameObject> pivot = engine::GameObject::Create("Pivot", rigGo->transform());
        cam = engine::GameObject::Create("MainCamera", pivot->transform())->AddComponent<engine::Camera>();
        cam->cullingMask = -1;
        rig = rigGo->AddComponent<FreeLookCam>().get();
        ASSERT_EQ(FreeLookCam::Instance(), rig);
        ASSERT_TRUE(rig->m_Pivot);

        padGo = engine::GameObject::Create("pad_npc");
        pad = padGo->AddComponent<pad_npc>().get();
        pad->_curNpcId = 101;
        savedIsUI_ = CorvEventFrame::UIManager::instance().isUI;
    }
    void TearDown() override {
        CorvEventFrame::UIManager::instance().isUI = savedIsUI_;
        for (auto* go : {&padGo, &rigGo, &body, &managerGo, &registry})
            if (*go) engine::DestroyImmediate(Ref<engine::Object>(*go));
        PlayController::SetInstance(nullptr);
        CullingHooks::MainPlayerPosition = nullptr;
        CullingHooks::NpcRemoveSqrDistance = nullptr;
        LoadConfigManager::ResetTables();
    }
    // The rig as the player left it: pivot tilted, rig turned, pivot at its default place.
    void Pose(float tilt, float yaw, engine::Vector3 pivotOffset = {}) {
        rig->m_Pivot->SetLocalEulerAngles({tilt, 0, 0});
        rigGo->transform()->SetLocalEulerAngles({0, yaw, 0});
        rig->m_Pivot->SetLocalPosition(rig->DefaultPivotLocalPosition + pivotOffset);
    }

    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> registry = engine::GameObject::Create("PlayerManager");
    Ref<engine::GameObject> managerGo = engine::GameObject::Create("NpcManager");
    Ref<engine::GameObject> body, rigGo, padGo;
    Ref<engine::Camera> cam;
    NPCController* npc = nullptr;
    PlayController* player = nullptr;
    FreeLookCam* rig = nullptr;
    pad_npc* pad = nullptr;

private:
    bool savedIsUI_ = true;
};

TEST_F(NpcDialogCamera, TheFirstTurnRecordsTheWayBackAndTheViewLooksAtTheNpcsFace) {
    CorvEventFrame::UIManager::instance().isUI = false;  // a tap on the NPC in the world
    Pose(20, 30);
    pad->SetCamRot(true);
    EXPECT_TRUE(pad->isLookingAtNpc);
    EXPECT_FALSE(pad->quaternionStr.empty()) << "the NPC's rotation before it turned";
    ASSERT_TRUE(pad->preNpcParam);
    const CamNpcFollowParam& back = *pad->preNpcParam;
    EXPECT_NEAR(back.TargetXAngle, 20, 0.01);
    EXPECT_NEAR(back.TargetYAngle, 30, 0.01);
    EXPECT_FLOAT_EQ(back.TargetDis, 15);
    EXPECT_FLOAT_EQ(back.TotalTime, 1);
    EXPECT_FLOAT_EQ(back.MinSpeed, 0);
    EXPECT_EQ(back.PivotLocalPos, rig->DefaultPivotLocalPosition);
    EXPECT_FALSE(back.isRotation);
    EXPECT_EQ(back.npcObj.get(), npc->gameObject().get());
    // The camera follows the NPC, without the player, name or HP bar.
    EXPECT_EQ(rig->Target().get(), npc->gameObject()->transform().get());
    EXPECT_FALSE(cam->SeesLayer(kPlayerLayer));
    EXPECT_FALSE(player->CanShowName());
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERANPCFOLLOW);
    // A world tap moves over one second: half-way the camera still turns.
    rt.Frames(5, 0.1f);
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERANPCFOLLOW);

    // Turned back: the player's view along the recorded way.
    pad->SetCamRot(false);
    EXPECT_FALSE(pad->isLookingAtNpc);
    EXPECT_EQ(rig->Target().get(), body->transform().get());
    EXPECT_TRUE(player->CanShowName());
    EXPECT_TRUE(cam->SeesLayer(kPlayerLayer));
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERANPCFOLLOW);
}

TEST_F(NpcDialogCamera, TheWayBackIsKeptWhileLookingOrWithADisplacedPivotAndRenewedOtherwise) {
    CorvEventFrame::UIManager::instance().isUI = false;
    struct Case {
        bool looking;             // the camera still looks at the NPC
        engine::Vector3 offset;   // the pivot's distance from its default place
        float yaw;
        float wantBackYaw;
    } cases[] = {
        {false, {}, 30, 30},             // the first turn records it
        {true, {}, 50, 30},              // a second turn while looking keeps it
        {false, {0, 0.5f, 0}, 60, 30},   // a displaced pivot keeps the older way back
        {false, {0, 0.15f, 0}, 70, 70},  // within 0.2 it is renewed
    };
    for (const Case& c : cases) {
        pad->isLookingAtNpc = c.looking;
        Pose(10, c.yaw, c.offset);
        pad->SetCamRot(true);
        ASSERT_TRUE(pad->preNpcParam);
        EXPECT_NEAR(pad->preNpcParam->TargetYAngle, c.wantBackYaw, 0.01) << "yaw " << c.yaw;
        EXPECT_TRUE(pad->isLookingAtNpc);
    }
}

TEST_F(NpcDialogCamera, ADialogOpenedFromTheUiMovesAtOnceOntoTheNpcsFace) {
    CorvEventFrame::UIManager::instance().isUI = true;
    Pose(20, 30);
    pad->SetCamRot(true);
    // The NPC has turned to the camera; the view looks at its face.
    const float npcYaw = npc->gameObject()->transform()->localEulerAngles().y;
    rt.Frames(1, 0.1f);
    // The immediate view has been applied and the rig follows directly again.
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERADIRFOLLOW);
    const float rigYaw = rigGo->transform()->localEulerAngles().y;
    const float diff = std::fmod(std::fabs(rigYaw - (npcYaw - 180)) + 360.f, 360.f);
    EXPECT_TRUE(diff < 1.f || diff > 359.f) << "rig " << rigYaw << " NPC " << npcYaw;
    EXPECT_EQ(rig->m_Pivot->localPosition(), rig->DefaultPivotLocalPosition + pad->Testsun3);
}

TEST_F(NpcDialogCamera, AnNpcNotInTheSceneTurnsAlongTheWayBackAndStillCountsAsLooking) {
    CorvEventFrame::UIManager::instance().isUI = false;
    // No way back yet and no NPC: nothing moves.
    pad->_curNpcId = 999;
    Pose(20, 30);
    pad->SetCamRot(true);
    EXPECT_FALSE(pad->isLookingAtNpc);
    EXPECT_NE(rig->CurrentState(), FSMCameraState::FSM_CAMERANPCFOLLOW);
    // With a way back recorded at an earlier talk: the camera follows the player along it.
    pad->_curNpcId = 101;
    pad->SetCamRot(true);
    pad->SetCamRot(false);
    pad->_curNpcId = 999;
    pad->SetCamRot(true);
    EXPECT_TRUE(pad->isLookingAtNpc) << "the dialog's close turns back once more";
    EXPECT_EQ(rig->Target().get(), body->transform().get());
    EXPECT_TRUE(player->CanShowName());
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERANPCFOLLOW);
}

}  // namespace
