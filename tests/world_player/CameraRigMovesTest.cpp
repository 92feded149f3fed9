// The world camera rig's own moves: raising the view through a smooth turn follows the rig's
// curve while lowering it does not; the automatic return behind the player brings the chosen
// distance back and the camera with it.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "config/DataBase.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "hotfix/FillSlot.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/player/QorxJoystick.h"
#include "world/player/QorxJoystickInput.h"
#include "world/player/WorldManager.h"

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

// After a walk the standing player's camera swings round behind it by itself, the slow way
// (5 degrees a second) for a turn of 45 degrees or less: a player facing 330 sees the yaw go
// 0, 355, 350 ... and stop there. A finger on the screen holds it.
TEST_F(CameraRigMoves, TheAutomaticReturnSwingsTheCameraBehindAStandingPlayer) {
    body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->MainObject = body;
    pc->CacheTrans = body->transform();
    PlayController::SetInstance(pc);
    body->transform()->SetLocalEulerAngles({0, 330, 0});
    QorxJoystickInput::IsJoyStickMoving = false;
    rig->AutoBackView = true;
    rig->isNeedCameraBackRotate = true;
    rig->InOperation = true;
    auto yaw = [&] { return rigGo->transform()->localEulerAngles().y; };
    rig->HandleAutoBackViewMoveMent();
    EXPECT_NEAR(yaw(), 0, 1e-3f) << "held while the player operates the camera";
    rig->InOperation = false;
    for (int i = 0; i < 50; ++i) {  // one second
        rt.Frames(1, 0.02f);
        rig->HandleAutoBackViewMoveMent();
    }
    EXPECT_NEAR(yaw(), 355, 0.3f);
    for (int i = 0; i < 300; ++i) {
        rt.Frames(1, 0.02f);
        rig->HandleAutoBackViewMoveMent();
    }
    EXPECT_NEAR(yaw(), 330, 0.3f) << "it stops behind the player";
}

// A ride up or down moves the view one unit farther or nearer in half a second, never past the
// map's distances; the getters read the rig as it stands.
TEST_F(CameraRigMoves, TheMountViewStaysWithinTheMapsDistances) {
    body = engine::GameObject::Create("target");
    rig->SetTarget(body->transform());
    rig->minOriginalDist = 4, rig->maxOriginalDist = 15;
    struct Case {
        float from;
        bool up;
        float to;
    } cases[] = {{10, true, 11}, {14.5f, true, 15}, {10, false, 9}, {4.5f, false, 4}};
    for (const Case& c : cases) {
        rig->UpdateCameraDisWithValue(c.from);
        rig->SmoothToMount(c.up);
        EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERACHANGEVIEW);
        rt.Frames(40, 0.02f);
        EXPECT_NEAR(rig->CurCameraDist, c.to, 0.11f) << c.from << (c.up ? " up" : " down");
    }
    rigGo->transform()->SetLocalEulerAngles({0, 30, 0});
    EXPECT_NEAR(rig->GetM_CamYAngle(), 30, 1e-3f);
    EXPECT_EQ(rig->GetM_CamPos(), cam->transform()->position());
    // Leaving a mobile map puts the camera back on the pivot.
    cam->transform()->SetLocalPosition({1, 2, -3});
    rig->SetIsMobileMap(true);
    EXPECT_EQ(cam->transform()->localPosition(), engine::Vector3(1, 2, -3)) << "entering moves nothing";
    rig->SetIsMobileMap(false);
    EXPECT_EQ(cam->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_FALSE(rig->IsMobileMap());
}

// A combo drag over the skill pad does not turn the camera; a finger on a world control
// (layers 23, 24) is not a pinch finger.
// The rig decides the main camera's depth texture from the settings when it reads its pose:
// without settings there is none, whatever the scene stored.
TEST_F(CameraRigMoves, TheRigsPoseReadSetsTheDepthTextureFromTheSettings) {
    auto camera = cam->GetComponent<engine::Camera>();
    camera->depthTextureMode = engine::DepthTextureDepth;
    rig->InitialParam();
    EXPECT_EQ(camera->depthTextureMode, engine::DepthTextureNone);
}

// The margin test is the rig's own patchable step: a fix that refuses the first margin makes
// all four count as 0, so the input area is the whole screen.
TEST_F(CameraRigMoves, AFixDecidesWhetherTheInputMarginsCount) {
    rig->InitShield();
    ASSERT_TRUE(rig->IsRotateShield(1, 1)) << "a corner lies outside the default area";
    const std::string slot = "__FreeLookCam__IsCorrectRatio_Single_Boolean__Delegate";
    std::vector<std::pair<void*, float>> asked;
    ASSERT_TRUE((hotfix::FillSlot<bool(void*, float)>(slot, [&](void* self, float v) {
        asked.emplace_back(self, v);
        return false;
    })));
    rig->InitShield();
    hotfix::ClearSlot(slot);
    ASSERT_EQ(asked.size(), 1u) << "the first refused margin settles it";
    EXPECT_EQ(asked[0].first, static_cast<void*>(rig));
    EXPECT_FLOAT_EQ(asked[0].second, rig->ShieldRati.x);
    EXPECT_FALSE(rig->IsRotateShield(1, 1)) << "the whole screen takes the input";
    rig->InitShield();
    EXPECT_TRUE(rig->IsRotateShield(1, 1)) << "without the fix the margins count again";
}

TEST_F(CameraRigMoves, ComboDragsAndWorldControlsLeaveTheCameraAlone) {
    engine::Input::Install();
    const bool mobile = engine::Device::Facts().isMobile;
    engine::Device::Facts().isMobile = false;  // the mouse drag of a desktop
    rig->InitShield();
    engine::Input::SimulateMouseMove({400, 300});
    engine::Input::SimulateMouseButton(1, true);
    rt.Frames(1, 0.02f);
    EXPECT_TRUE(rig->GetViewRotate()) << "a plain right-button drag turns it";
    bool dragging = true;
    FreeLookCam::IsDragComboSkill = [&dragging] { return dragging; };
    EXPECT_FALSE(rig->GetViewRotate());
    dragging = false;
    EXPECT_TRUE(rig->GetViewRotate());
    FreeLookCam::IsDragComboSkill = nullptr;
    // While a cut scene plays the drag is no camera work at all (the return behind the player
    // is not held).
    FreeLookCam::HideTimelineRotate = true;
    EXPECT_FALSE(rig->GetViewRotate());
    FreeLookCam::HideTimelineRotate = false;
    EXPECT_TRUE(rig->GetViewRotate());
    engine::Device::Facts().isMobile = mobile;
    engine::Input::Reset();

    engine::Ref<engine::GameObject> worldGo = engine::GameObject::Create("world");
    auto world = worldGo->AddComponent<WorldManager>();
    engine::Ref<engine::GameObject> uiCam = engine::GameObject::Create("uiCam");
    world->UiCamera = uiCam->AddComponent<engine::Camera>();
    const engine::Vector2 centre{world->UiCamera->pixelWidth() / 2, world->UiCamera->pixelHeight() / 2};
    EXPECT_FALSE(FreeLookCam::TouchOnWorldControl(centre));
    engine::Ref<engine::GameObject> control = engine::GameObject::Create("control");
    control->transform()->SetPosition({0, 0, 10});
    control->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    for (int layer : {23, 24, 5}) {
        control->SetLayer(layer);
        EXPECT_EQ(FreeLookCam::TouchOnWorldControl(centre), layer != 5) << layer;
    }
    EXPECT_FALSE(FreeLookCam::TouchOnWorldControl({1, 1})) << "beside it";
    engine::DestroyImmediate(control);
    engine::DestroyImmediate(uiCam);
    engine::DestroyImmediate(worldGo);
}

// The pinch zoom of a phone, as the rig runs it each fixed step: two free fingers inside the
// input area; the first moved frame only records them; a spread or pinch of more than 3 pixels
// zooms in or out, 3 pixels or less does nothing; two fingers while the joystick is moved never
// zoom, three with one on the joystick zoom with the other two.
TEST_F(CameraRigMoves, APinchZoomsFromItsSecondMovedFrameBeyondThreePixels) {
    engine::Input::Install();
    const bool mobile = engine::Device::Facts().isMobile;
    engine::Device::Facts().isMobile = true;
    rig->InitShield();
    rig->InitCameraMaxParam(4, 15, 60, 15);
    rig->CurCameraDist = 9.5f;
    const float W = float(engine::Device::ScreenWidth()), H = float(engine::Device::ScreenHeight());
    engine::Input::SimulateTouchBegin(1, {W * 0.4f, H * 0.5f});
    engine::Input::SimulateTouchBegin(2, {W * 0.5f, H * 0.5f});
    rt.Frames(1, 0.02f);
    struct Step {
        float x2;       // finger 2's new x, in pixels right of its start
        int direction;  // +1 closer, -1 farther, 0 unchanged
        const char* why;
    };
    // Moves finger 2 and runs a frame; the camera distance must move as the step says.
    const auto run = [&](const Step& st) {
        const float before = rig->CurCameraDist;
        engine::Input::SimulateTouchMove(2, {W * 0.5f + st.x2, H * 0.5f});
        rt.Frames(1, 0.02f);
        if (st.direction > 0) EXPECT_LT(rig->CurCameraDist, before) << st.why;
        if (st.direction < 0) EXPECT_GT(rig->CurCameraDist, before) << st.why;
        if (st.direction == 0) EXPECT_FLOAT_EQ(rig->CurCameraDist, before) << st.why;
    };
    for (const Step& st : {Step{20, 0, "the first moved frame only records"}, Step{40, +1, "a spread of 20 pixels comes closer"},
                           Step{43, 0, "3 pixels are no change"}, Step{47, +1, "4 pixels are"},
                           Step{10, -1, "a pinch goes farther"}})
        run(st);

    // Two fingers while the joystick is moved: no zoom, and the pinch starts over.
    QorxJoystickInput::IsJoyStickMoving = true;
    run({60, 0, "two fingers with the joystick moving"});
    run({90, 0, "still none"});
    EXPECT_EQ(rig->oldPosition1, engine::Vector2(0, 0));
    // A third finger held by the joystick: the two free ones zoom again from their second moved frame.
    engine::Ref<engine::GameObject> stickGo = engine::GameObject::Create("Joystick");
    QorxJoystick* stick = stickGo->AddComponent<QorxJoystick>().get();
    ASSERT_EQ(QorxJoystick::Instance(), stick);
    stick->isJoystickMoving = true;
    stick->CurTouchIndex = 3;
    engine::Input::SimulateTouchBegin(3, {W * 0.45f, H * 0.45f});
    rt.Frames(1, 0.02f);
    run({80, 0, "recorded"});
    run({100, +1, "three fingers, one on the joystick, zoom"});
    stick->isJoystickMoving = false;  // a third free finger: three fingers are no pinch
    run({140, 0, "three free fingers"});
    QorxJoystickInput::IsJoyStickMoving = false;
    engine::DestroyImmediate(stickGo);
    engine::Device::Facts().isMobile = mobile;
    engine::Input::Reset();
}

}  // namespace

// A camera curve plays as a routine of its own, not of the rig: it runs its time while the rig
// is hidden, and the rig back follows the player again at its next step. Leaving the curve
// state is its StopCameraCurMove.
TEST_F(CameraRigMoves, ACurveRunsItsTimeWhileTheRigIsHiddenAndEndsThroughStopCameraCurMove) {
    body = engine::GameObject::Create("Player");
    rig->SetTarget(body->transform());
    CameraCurve curve;
    curve.totalTm = 1;
    curve.zAnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 2);
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERACURVEFOLLOW, std::make_shared<CamCurFollowParam>(&curve, true));
    ASSERT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERACURVEFOLLOW);
    rt.Frames(5, 0.02f);
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERACURVEFOLLOW) << "a tenth of a second in: still curving";
    rigGo->SetActive(false);
    rt.Frames(60, 0.02f);
    rigGo->SetActive(true);
    rt.Frames(2, 0.02f);
    EXPECT_EQ(rig->CurrentState(), FSMCameraState::FSM_CAMERADIRFOLLOW) << "the curve's second passed while hidden";

    constexpr const char* kStop = "__CamCurFollowState__StopCameraCurMove_Void__Delegate";
    int stops = 0;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kStop, [&stops](void*) { ++stops; }));
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERACURVEFOLLOW, std::make_shared<CamCurFollowParam>(&curve, true));
    EXPECT_EQ(stops, 0);
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
    EXPECT_EQ(stops, 1) << "the state's end is StopCameraCurMove";
    hotfix::ClearSlot(kStop);
}

// The fashion show's follow is a state of its own: it lets the view turn round only, and a fix
// of it leaves the plain follow alone.
TEST_F(CameraRigMoves, TheFashionShowFollowIsAStateOfItsOwn) {
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERAFASHIONSHOWFOLLOW, std::make_shared<CamFashionShowFollowParam>());
    EXPECT_FALSE(rig->_canZoom);
    EXPECT_TRUE(rig->_canRotate);
    EXPECT_FALSE(rig->_canRotateVerticle);
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
    EXPECT_TRUE(rig->_canZoom && rig->_canRotate && rig->_canRotateVerticle);
    constexpr const char* kEnter = "__CamFashionShowFollowState__Enter_Void__Delegate";
    std::vector<std::string> entered;
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>(kEnter, [&entered](void*) { entered.push_back("fashion"); }));
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERAFASHIONSHOWFOLLOW, std::make_shared<CamFashionShowFollowParam>());
    rig->ChangeFollowState(FSMCameraState::FSM_CAMERADIRFOLLOW, std::make_shared<CamDirFollowParam>());
    EXPECT_EQ(entered, std::vector<std::string>{"fashion"});
    hotfix::ClearSlot(kEnter);
}
