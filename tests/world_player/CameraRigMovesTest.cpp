// The world camera rig's own moves: raising the view through a smooth turn follows the rig's
// curve while lowering it does not; the automatic return behind the player brings the chosen
// distance back and the camera with it.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystickInput.h"

namespace {

class CameraRigMoves : public ::testing::Test {
protected:
    void SetUp() override {
        rigGo = engine::GameObject::Create("CameraRig");
        pivot = engine::GameObject::Create("Pivot", rigGo->transform());
        cam = engine::GameObject::Create("MainCamera", pivot->transform());
        cam->AddComponent<engine::Camera>();
        cam->transform()->SetLocalPosition({0, 0, -12});
        pivot->transform()->SetLocalEulerAngles({35, 0, 0});
        rig = rigGo->AddComponent<FreeLookCam>().get();
        ASSERT_TRUE(rig->m_Pivot && rig->m_Cam);
        rig->AutoBackView = false;
        // A frame gives the rig its step time.
        rt.Frames(1, 0.02f);
    }
    void TearDown() override {
        PlayController::SetInstance(nullptr);
        if (body) engine::DestroyImmediate(body);
        engine::DestroyImmediate(rigGo);
    }
    float Tilt() const {
        float x = pivot->transform()->localEulerAngles().x;
        return x > 180 ? x - 360 : x;
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> rigGo, pivot, cam, body;
    FreeLookCam* rig = nullptr;
};

TEST_F(CameraRigMoves, OnlyARaisedViewFollowsTheTiltCurve) {
    struct Case {
        float target;  // from a tilt of 35
        float curve;   // the curve's constant factor
        bool turns;
    } cases[] = {
        {10, 0, false},  // raising the view: the curve's 0 holds the tilt
        {10, 1, true},
        {60, 0, true},  // lowering it: the curve has no say
    };
    for (const Case& c : cases) {
        pivot->transform()->SetLocalEulerAngles({35, 0, 0});
        rig->InitialParam();
        rig->aCurve = engine::AnimationCurve::Constant(0, 1, c.curve);
        rig->CamSmoothRotateTo(c.target, 0, rig->CurCameraDist, 0.5f, 0, rig->m_PivoteLocalPosition, false);
        const bool turned = std::fabs(Tilt() - 35) > 0.01f;
        EXPECT_EQ(turned, c.turns) << "target " << c.target << ", curve " << c.curve << ", tilt " << Tilt();
    }
}

TEST_F(CameraRigMoves, TheAutomaticReturnBringsTheDistanceBackWithTheCamera) {
    body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->MainObject = body;
    pc->CacheTrans = body->transform();
    PlayController::SetInstance(pc);
    QorxJoystickInput::IsJoyStickMoving = false;
    rig->AutoBackView = true;
    rig->InOperation = false;
    rig->isNeedCameraBackRotate = true;
    rig->DefaultCameraDist = 12;
    rig->CurCameraDist = 6;
    rig->HandleAutoBackViewMoveMent();
    EXPECT_GT(rig->CurCameraDist, 6) << "the chosen distance moves towards the default";
    EXPECT_LT(rig->CurCameraDist, 12);
    const engine::Vector3 after = cam->transform()->localPosition();
    EXPECT_FLOAT_EQ(after.z, -rig->CurCameraDist) << "the camera stands at the chosen distance";
}

}  // namespace
