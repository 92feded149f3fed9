// What the world makes of fingers and keys: a touch that strayed past the tap radius or turned
// the camera is no tap; the joystick keeps its finger through the frame it lets go; the orbit
// camera swings only for a long, flat swipe; the network transform keeps only the yaw; power
// saving lowers the graphic level and gives it back.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string_view>
#include <memory>
#include <vector>

#include "config/DataBase.h"
#include "config/DataBaseRecords.h"
#include "engine/Clock.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "platform/SystemSettingController.h"
#include "common/GameTexts.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "world/player/AutoGameManager.h"
#include "world/player/PlayController.h"
#include "features/team/Pad_TeamData.h"
#include "common/UtilityTools.h"
#include "ui/PadHost.h"
#include "ui/widgets/RichText.h"
#include "ui/widgets/RollText.h"
#include "uikit/UIPanel.h"
#include "uikit/UISprite.h"
#include "world/player/KeyBordInput.h"
#include "world/player/NetworkTransform.h"
#include "world/player/QiqiuJingTouXuanZhuan.h"
#include "world/player/QorxJoystick.h"
#include "world/player/WorldManager.h"

namespace {

using engine::Touch;
using engine::TouchPhase;

// Builds one finger's report for one frame. Only the id, place and phase are set; the other fields
// of Touch keep their defaults, so the tap tests rest on these three alone.
Touch At(int finger, float x, float y, TouchPhase phase) {
    Touch t;
    t.fingerId = finger;
    t.position = {x, y};
    t.phase = phase;
    return t;
}

// One finger's life: each step its position and phase, and whether it turned the camera then.
struct Step {
    float x, y;
    TouchPhase phase;
    // Fed to Track as the finger's bit in the camera mask for that one frame, not for the whole
    // gesture.
    bool turned = false;
};

// The tap radius is 40 pixels in a straight line, and the radius itself still counts as a tap:
// (540, 300) is exactly 40 from the press and passes. (530, 328) is sqrt(30*30 + 28*28), about
// 41.04 pixels away, and fails although neither axis moved 40, so a check of each axis by itself
// would not do. The out-and-back case shows that the farthest stray counts, not the distance at
// release.
TEST(TapFingersTest, AStrayOrACameraTurnMakesTheEndADrag) {
    struct Case {
        const char* what;
        std::vector<Step> steps;
        // The answer expected at the last step. The last case has no Began at all: a finger
        // without a record counts as a tap.
        bool tap;
    } cases[] = {
        {"pressed and lifted in place", {{500, 300, TouchPhase::Began}, {500, 300, TouchPhase::Ended}}, true},
        {"lifted at the radius",
         {{500, 300, TouchPhase::Began}, {540, 300, TouchPhase::Moved}, {540, 300, TouchPhase::Ended}},
         true},
        {"lifted just past it",
         {{500, 300, TouchPhase::Began}, {530, 328, TouchPhase::Moved}, {530, 328, TouchPhase::Ended}},
         false},
        {"out and back to the press point",
         {{500, 300, TouchPhase::Began}, {600, 300, TouchPhase::Moved}, {500, 300, TouchPhase::Ended}},
         false},
        {"a short move that turned the camera",
         {{500, 300, TouchPhase::Began}, {505, 300, TouchPhase::Moved, true}, {505, 300, TouchPhase::Ended}},
         false},
        {"a press never seen", {{500, 300, TouchPhase::Ended}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tracker for each case, because all cases use finger 3 and a stray left over from
        // one would spoil the next.
        TapFingers fingers;
        Touch last;
        for (const Step& s : c.steps) {
            last = At(3, s.x, s.y, s.phase);
            // Each step is one frame with a single touch. The second argument is a mask with one
            // bit per finger id, so a camera turn by finger 3 sets bit 3, the value 8, and 0 means
            // no finger turned the camera.
            fingers.Track({last}, s.turned ? 1u << 3 : 0u);
        }
        // Asked after Track has already seen the Ended phase, so the finger's record must outlive
        // the frame of its release.
        EXPECT_EQ(fingers.IsTap(last), c.tap);
    }
}

// Two fingers overlap here, then one of them is used again. The records are kept by finger id: a
// drag by finger 1 must not cost finger 2 its tap, and a new Began must wipe what the same id did
// before.
TEST(TapFingersTest, ANewPressStartsAfreshAndFingersKeepTheirOwnRecords) {
    TapFingers fingers;
    // Finger 1 drags the camera while finger 2 taps in place.
    fingers.Track({At(1, 400, 200, TouchPhase::Began), At(2, 900, 500, TouchPhase::Began)}, 0);
    // The mask 1u << 1 marks finger 1 alone, though finger 2 is lifted in the same call. If the
    // mask were read as a plain yes or no, finger 2 would lose its tap here.
    fingers.Track({At(1, 500, 200, TouchPhase::Moved), At(2, 900, 500, TouchPhase::Ended)}, 1u << 1);
    EXPECT_TRUE(fingers.IsTap(At(2, 900, 500, TouchPhase::Ended)));
    // The release comes with an empty mask and no further movement, yet finger 1 is still no tap:
    // the 100-pixel stray and the camera turn of the frame before stay on its record until its
    // next press.
    fingers.Track({At(1, 500, 200, TouchPhase::Ended)}, 0);
    EXPECT_FALSE(fingers.IsTap(At(1, 500, 200, TouchPhase::Ended)));
    // The same finger's next touch is a tap of its own.
    fingers.Track({At(1, 500, 200, TouchPhase::Began)}, 0);
    // Pressed and lifted at (500, 200), the very point where the drag ended. It is a tap only
    // because Began took a new press point and cleared the drag; measured from the old press at
    // (400, 200) it would be 100 pixels off.
    fingers.Track({At(1, 500, 200, TouchPhase::Ended)}, 0);
    EXPECT_TRUE(fingers.IsTap(At(1, 500, 200, TouchPhase::Ended)));
}

// Whether a touch belongs to the UI is settled once, at its press, and remembered until the finger
// presses again. Asking at the release would give the wrong answer here, since the button under
// the finger is gone by then.
TEST(TapFingersTest, ATouchThatBeganOnTheUiIsNoWorldTapEvenWhenTheControlIsGoneByItsRelease) {
    // The UI's answer at each point asked: the tip's button lies at (500, 300) until its click
    // hides the tip, which happens before the release is read.
    std::vector<engine::Vector2> asked;
    // The callback reads this flag by reference, so clearing it later changes the UI's answer for
    // the same point from true to false.
    bool tipShown = true;
    auto overUi = [&](engine::Vector2 p) {
        asked.push_back(p);
        return tipShown && p.x == 500 && p.y == 300;
    };
    TapFingers fingers;
    fingers.Track({At(4, 500, 300, TouchPhase::Began), At(5, 900, 500, TouchPhase::Began)}, 0, overUi);
    // An ASSERT, because the lines below index the first two entries. The points also come in the
    // order of the touch list, finger 4 before finger 5.
    ASSERT_EQ(asked.size(), 2u) << "each press point is asked once";
    EXPECT_EQ(asked[0].x, 500);
    EXPECT_EQ(asked[0].y, 300);
    EXPECT_EQ(asked[1].x, 900);
    // From here the UI would answer false at (500, 300). Finger 4 can fail as a tap only through
    // the answer stored at its press.
    tipShown = false;
    fingers.Track({At(4, 500, 300, TouchPhase::Ended), At(5, 900, 500, TouchPhase::Ended)}, 0, overUi);
    EXPECT_EQ(asked.size(), 2u) << "only presses are asked";
    EXPECT_FALSE(fingers.IsTap(At(4, 500, 300, TouchPhase::Ended))) << "the button's finger";
    EXPECT_TRUE(fingers.IsTap(At(5, 900, 500, TouchPhase::Ended))) << "the ground's finger";
    // The same finger's next press on the open world taps it.
    fingers.Track({At(4, 500, 300, TouchPhase::Began)}, 0, overUi);
    // The tip is still hidden, so this second press at the same point was answered false and the
    // old UI mark is gone.
    fingers.Track({At(4, 500, 300, TouchPhase::Ended)}, 0, overUi);
    EXPECT_TRUE(fingers.IsTap(At(4, 500, 300, TouchPhase::Ended)));
}

// Checks the one-frame memory of a released finger. The drag is set by hand through the two
// fields, so no touch input is needed.
TEST(JoystickFingerTest, TheReleasedFingerStaysTheJoysticksForTheRestOfItsFrame) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Joystick");
    QorxJoystick* j = go->AddComponent<QorxJoystick>().get();
    rt.Frames(1);
    j->isJoystickMoving = true;
    j->CurTouchIndex = 0;
    EXPECT_TRUE(j->HoldsTouch(0));
    EXPECT_FALSE(j->HoldsTouch(1));
    j->OnFingerTouchUp();
    EXPECT_EQ(j->CurTouchIndex, -1);
    // CurTouchIndex is already -1 here, so HoldsTouch cannot rely on that field alone; it has to
    // remember which finger was let go in this frame.
    EXPECT_TRUE(j->HoldsTouch(0)) << "the frame it lets go";
    // -1 is the mark for no finger. Although CurTouchIndex now equals it, it must not match as a
    // held touch.
    EXPECT_FALSE(j->HoldsTouch(-1));
    rt.Frames(1);
    EXPECT_FALSE(j->HoldsTouch(0)) << "the next frame";
    engine::DestroyImmediate(go);
}

// Hiding the joystick ends its drag and tells so, held or idle: the player stops either way.
TEST(JoystickFingerTest, DisablingTheJoystickRaisesTheMoveEndHeldOrIdle) {
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Joystick");
    QorxJoystick* j = go->AddComponent<QorxJoystick>().get();
    int ends = 0;
    // The lambda counts into a local by reference; the joystick is destroyed at the end of the
    // test, while the counter still exists.
    j->onMoveEnd.Add(common::Delegate<>([&] { ++ends; }));
    rt.Frames(1);
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "held" : "idle");
        // Changes nothing in the first round if the object is already active, but the second round
        // needs it: the first one left the joystick inactive, and an object that is already off
        // cannot be disabled again.
        go->SetActive(true);
        j->isJoystickMoving = held;
        j->CurTouchIndex = held ? 0 : -1;
        // The count is compared with its value just before the switch-off, so ends raised by
        // earlier rounds do not matter. Exactly one more is expected, neither none when idle nor
        // two when held.
        const int before = ends;
        go->SetActive(false);
        EXPECT_EQ(ends, before + 1);
        EXPECT_FALSE(j->isJoystickMoving);
        EXPECT_EQ(j->CurTouchIndex, -1);
    }
    engine::DestroyImmediate(go);
}

// The last argument is the divisor of the screen width: 1500 / 15 = 100 pixels, and the length
// must exceed it, so 100 gives Null and 101 gives Right. The angle is tested one degree to each
// side of 45. At 44 degrees a 200-pixel swipe is about 143.9 across and 138.9 up; at 46 degrees
// the two swap and the direction is Null. The sign of dx then picks Left or Right, whatever the
// sign of dy.
TEST(OrbitCameraTest, OnlyALongSwipeWithinFortyFiveDegreesOfHorizontalHasADirection) {
    // A 1500-pixel screen: a swipe must be longer than 100 pixels.
    constexpr float kWidth = 1500;
    // Degrees to radians, for std::cos and std::sin.
    const float rad = 3.14159265f / 180;
    struct Case {
        const char* what;
        float dx, dy;
        eTouchDirectionType dir;
    } cases[] = {
        {"right at 44 degrees", 200 * std::cos(44 * rad), 200 * std::sin(44 * rad), eTouchDirectionType::Right},
        {"right at 46 degrees", 200 * std::cos(46 * rad), 200 * std::sin(46 * rad), eTouchDirectionType::Null},
        {"left and down at 44 degrees", -200 * std::cos(44 * rad), -200 * std::sin(44 * rad), eTouchDirectionType::Left},
        {"left at 46 degrees up", -200 * std::cos(46 * rad), 200 * std::sin(46 * rad), eTouchDirectionType::Null},
        {"exactly a fifteenth of the width", 100, 0, eTouchDirectionType::Null},
        {"a pixel more", 101, 0, eTouchDirectionType::Right},
        {"straight up", 0, 300, eTouchDirectionType::Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(QiqiuJingTouXuanZhuan::SwipeDirection(c.dx, c.dy, kWidth, 15), c.dir);
    }
}

// Drives the component with simulated touches, one frame after each change so that it can read the
// input. The camera starts at (5, 0, -5) and the target stands at (5, 0, 5), so the circle it must
// keep to has a radius of 10.
TEST(OrbitCameraTest, ASwipeRightSwingsTheCameraAroundItsTargetWhileTheFingerStaysDown) {
    engine::testing::RuntimeFixture rt;
    engine::Input::Reset();
    engine::Input::Install();
    engine::Device::Reset();  // a phone, 1280 pixels wide
    engine::Ref<engine::GameObject> target = engine::GameObject::Create("Balloon");
    target->transform()->SetPosition({5, 0, 5});
    engine::Ref<engine::GameObject> cam = engine::GameObject::Create("OrbitCamera");
    cam->transform()->SetPosition({5, 0, -5});
    auto orbit = cam->AddComponent<QiqiuJingTouXuanZhuan>();
    orbit->qiqiu = target->transform();
    rt.Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(orbit->speed, 0.4f);

    engine::Input::SimulateTouchBegin(0, {300, 300});
    rt.Frames(1, 0.1f);
    // 200 pixels across and 20 along the other axis: about 5.7 degrees from horizontal, and well
    // over a fifteenth of the 1280-pixel width, which is about 85.
    engine::Input::SimulateTouchMove(0, {500, 320});
    rt.Frames(1, 0.1f);
    EXPECT_EQ(orbit->eTouchDirection, eTouchDirectionType::Right);
    EXPECT_EQ(orbit->iTouchStateFlag, 0) << "the direction ends the tracking";
    // Ten more frames of 0.1 s with the finger down: 30 degrees a second about the target.
    const engine::Vector3 before = cam->transform()->position();
    // The finger does not move during these frames; being held down is enough to keep the swing
    // going. Ten frames of 0.1 s make one second, hence the 30 degrees expected below.
    rt.Frames(10, 0.1f);
    const engine::Vector3 after = cam->transform()->position();
    // Headings around the target, not around the origin, so its 5, 5 is taken off first. With x as
    // the first argument the angle is measured from the z axis.
    const float a0 = std::atan2(before.x - 5, before.z - 5), a1 = std::atan2(after.x - 5, after.z - 5);
    float turned = std::fabs(a1 - a0) * 180 / 3.14159265f;
    // The swing begins near heading 180, where atan2 jumps from 180 to -180. A turn from 177 to
    // -153, for instance, gives a difference of 330, which this folds back to the true 30.
    if (turned > 180) turned = 360 - turned;
    EXPECT_NEAR(turned, 30, 0.5f);
    EXPECT_NEAR(std::hypot(after.x - 5, after.z - 5), 10, 1e-3f) << "it stays on its circle";
    // Lifted: it stops.
    engine::Input::SimulateTouchEnd(0);
    // The release gets two frames to take effect before the resting place is noted; the five
    // frames after it must then add no movement.
    rt.Frames(2, 0.1f);
    const engine::Vector3 stopped = cam->transform()->position();
    rt.Frames(5, 0.1f);
    EXPECT_NEAR((cam->transform()->position() - stopped).magnitude(), 0, 1e-4f);
    engine::DestroyImmediate(cam);
    engine::DestroyImmediate(target);
    // The simulated input is shared by the whole process, so it is cleared for the tests that
    // follow.
    engine::Input::Reset();
}

// Covers the conversions of a transform sent over the network: angles to a rotation, a wide
// direction number to 16 bits, and the distance at which a move is reported.
TEST(NetworkTransformTest, KeepsTheYawTheLow16BitsOfTheDirectionAndTellsAMove) {
    engine::testing::RuntimeFixture rt;
    NetworkTransform t;
    t._angleRotation = {30, 90, 10};
    // A yaw of 90 turns the forward axis (0, 0, 1) into (1, 0, 0). If the pitch of 30 counted too,
    // y would be off zero by sin 30, which is 0.5.
    const engine::Vector3 fwd = t.rotation() * engine::Vector3(0, 0, 1);
    EXPECT_NEAR(fwd.x, 1, 1e-5f);
    EXPECT_NEAR(fwd.y, 0, 1e-5f) << "only the yaw counts";
    EXPECT_EQ(t.AngleRotationY(), engine::Vector3(0, 90, 0));
    t.SetRemotePlayerDirection({1, 2, 3}, 70000, {0, 0, 4});
    EXPECT_EQ(t.position(), engine::Vector3(1, 2, 3));
    // 70000 does not fit in 16 bits. Keeping the low 16 takes off 65536 and leaves 4464, still
    // within the range of int16_t.
    EXPECT_EQ(t.direction, int16_t(70000 - 65536));
    EXPECT_EQ(t.speed, engine::Vector3(0, 0, 4));

    engine::Ref<engine::GameObject> go = engine::GameObject::Create("Rider");
    go->transform()->SetPosition({1, 2, 3.5f});
    go->transform()->SetLocalEulerAngles({0, 45, 0});
    // The object is at z 3.5 and the stored position at z 3, a distance of exactly 0.5. A distance
    // equal to the limit is no difference; 0.49 is already exceeded. Both 3.5 and 0.5 are exact in
    // binary, so rounding cannot tip the comparison.
    EXPECT_FALSE(t.IsDifferent(*go->transform(), 0.5f));
    EXPECT_TRUE(t.IsDifferent(*go->transform(), 0.49f));
    const NetworkTransform from = NetworkTransform::FromTransform(*go->transform());
    EXPECT_EQ(from.position(), engine::Vector3(1, 2, 3.5f));
    EXPECT_NEAR(from.angleRotation().y, 45, 1e-3f);
    engine::DestroyImmediate(go);
}

// The settings controller with the three graphic levels, its scene items recorded.
struct LevelRecorder : SystemSettingController::Targets {
    DataBase db;
    std::vector<int> sceneLevels;
    // Points into this object, so the recorder must live as long as the settings read from it; the
    // test holds it by shared_ptr.
    const DataBase* Database() override { return &db; }
    void UpdateSceneLevelItem(int l) override { sceneLevels.push_back(l); }
};

// A tap's first tests: without a UI camera nothing happens; an object on layer 23 in front of
// the UI camera within 300 units takes the tap (the world behind gets nothing) unless it is
// tagged "UiIgnore".
TEST(WorldTapTest, ALayer23ObjectInFrontOfTheUiCameraTakesTheTapUnlessTaggedUiIgnore) {
    // HandleTap returns true when the tap ends at its first tests and false when it goes on past
    // them. The cases move one box through layer, distance and tag, changing them on the same
    // object.
    engine::testing::RuntimeFixture rt;
    engine::Input::Reset();
    engine::Ref<engine::GameObject> worldGo = engine::GameObject::Create("world");
    auto world = worldGo->AddComponent<WorldManager>();
    engine::Ref<engine::GameObject> mainCam = engine::GameObject::Create("MainCamera");
    world->MainCamera = mainCam->AddComponent<engine::Camera>();
    engine::Ref<engine::GameObject> uiCam = engine::GameObject::Create("uiCam");
    // The camera is not rotated and looks along +z, so an object c.z units ahead of it stands at z
    // = -1000 + c.z.
    uiCam->transform()->SetPosition({0, 0, -1000});
    engine::Ref<engine::Camera> ui = uiCam->AddComponent<engine::Camera>();
    // Far beyond the 320 units of the farthest case, so that case is decided by the 300-unit limit
    // of the tap and not by the camera's clip plane.
    ui->farClipPlane = 2000;
    // The middle of the screen, so the ray runs straight along the camera's axis and meets the
    // box, which is placed at x = 0 and y = 0.
    const engine::Vector3 centre{ui->pixelWidth() / 2, ui->pixelHeight() / 2, 0};
    engine::Ref<engine::GameObject> blocker = engine::GameObject::Create("FlyWord");
    // Two units deep, so the near face is one unit closer than the centre: 298 for the case at
    // 299, and 319, still out of reach, for the case at 320.
    blocker->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};

    world->UiCamera = {};
    EXPECT_TRUE(world->HandleTap(centre)) << "no UI camera: the tap ends at once";
    world->UiCamera = ui;
    const struct {
        const char* what;
        int layer;
        float z;  // the object's distance ahead of the UI camera
        const char* tag;
        bool ended;
    } cases[] = {
        {"layer 23 ahead", 23, 10, "", true},
        {"layer 23 at 299 units", 23, 299, "", true},
        {"layer 23 past 300 units", 23, 320, "", false},
        {"layer 23 tagged UiIgnore", 23, 10, "UiIgnore", false},
        {"another tag", 23, 10, "Untagged", true},
        {"a world layer", 22, 10, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        blocker->SetLayer(c.layer);
        blocker->SetTag(c.tag);
        blocker->transform()->SetPosition({0, 0, -1000 + c.z});
        EXPECT_EQ(world->HandleTap(centre), c.ended);
    }
    engine::DestroyImmediate(blocker);
    engine::DestroyImmediate(uiCam);
    engine::DestroyImmediate(mainCam);
    engine::DestroyImmediate(worldGo);
}

// Entering and leaving are each expected to touch the scene once. From level 2 the recorder sees 0
// and then 2. At level 0 nothing changes either way, so nothing at all may be applied.
TEST(PowerSavingTest, SavingDropsTheGraphicLevelToZeroAndItsEndGivesTheLevelBack) {
    struct Case {
        int level;
        std::vector<int> sceneLevels;  // applied on entry, then on exit
    } cases[] = {{2, {0, 2}}, {1, {0, 1}}, {0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        engine::testing::RuntimeFixture rt;
        auto targets = std::make_shared<LevelRecorder>();
        // One row for each of the levels 0 to 2, so that the starting levels as well as the saving
        // level 0 have a record to be found.
        for (int l = 0; l <= 2; ++l) {
            SystemSettingConfig row;
            row.GraphicLevel = l;
            row.QualityLevel = l;
            targets->db.SystemSettingConfigs.push_back(row);
        }
        SystemSettingController settings(false);
        settings.SetTargets(targets);
        settings.UpdateSettingInfo(c.level);
        // Drops what setting the starting level may have recorded, so the list holds the changes
        // made by power saving alone.
        targets->sceneLevels.clear();
        GameServices::settingController = &settings;
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("SceneRoot");
        WorldManager* wm = root->AddComponent<WorldManager>().get();

        wm->SetPowerSavingMode(true, false);
        EXPECT_EQ(settings.GraphicLevel(), 0);
        wm->SetPowerSavingMode(false, false);
        EXPECT_EQ(settings.GraphicLevel(), c.level);
        EXPECT_EQ(targets->sceneLevels, c.sceneLevels);
        // The global points at a local of this loop round, so it is cleared before that object
        // goes out of scope.
        GameServices::settingController = nullptr;
        engine::DestroyImmediate(root);
    }
}

// The game manager's services as the world manager reads them in the map step.
class InMap : public GameSteps {
public:
    // The three overrides do nothing: the tests write CurGameStep directly and no step change is
    // run.
    void ChangeGameStep(eGameStep, std::shared_ptr<GameStepStateParam>) override {}
    void SetMapChangeOverCallBack(MapChangeOver) override {}
    void CloseAllUIPanel() override {}
};
class Game : public GameServices {
public:
    void Awake() override { instance_ = this; }
    void ReleaseMapCacheMemory() override {}
    GameErrorWatch* AddErrorWatch() override { return nullptr; }
};

// Five seconds without input start power saving (the frame rate drops to the configured one),
// unless the auto-run driver plays the game.
TEST(PowerSavingTest, FiveQuietSecondsSavePowerUnlessTheAutoRunDriverPlays) {
    // Both rounds run the same timeline and differ only in the driver's flag, so the flag alone
    // explains the different outcome.
    for (const bool autoRun : {false, true}) {
        SCOPED_TRACE(autoRun ? "the driver plays" : "nobody plays");
        engine::testing::RuntimeFixture rt;
        engine::Input::Reset();
        engine::Input::Install();
        InMap steps;
        steps.CurGameStep = eGameStep::Map;
        GameServices::GameStep = &steps;
        // The texts carry the settings as strings: five seconds until saving starts and ten frames
        // a second while it lasts. Other keys are reported as absent.
        common::GameTexts::SetGeneral([](std::string_view k) -> std::optional<std::string> {
            if (k == "savepowertime") return "5";
            if (k == "defaultframe") return "10";
            return std::nullopt;
        });
        AutoGameManager driver;
        driver.IsAutoRunGame = autoRun;
        GameServices::AutoGame = &driver;
        engine::Ref<engine::GameObject> gameGo = engine::GameObject::Create("GameManager");
        GameServices* game = gameGo->AddComponent<Game>().get();
        engine::Ref<engine::GameObject> root = engine::GameObject::Create("SceneRoot");
        root->AddComponent<WorldManager>();
        // A rate different from the configured 10, so that both the drop and the return to the old
        // value can be seen.
        engine::Time().SetTargetFrameRate(30);
        rt.Frames(1, 0.1f);
        // With the frame before, 41 steps of 0.1 s, about 4.1 s, which is still under the five.
        rt.Frames(40, 0.1f);
        EXPECT_FALSE(game->IsPowerSavingMode()) << "four seconds";
        // Brings the total to about 5.6 s. The half second to spare keeps rounding in the summed
        // frame times from deciding the result.
        rt.Frames(15, 0.1f);
        EXPECT_EQ(game->IsPowerSavingMode(), !autoRun);
        EXPECT_EQ(engine::Time().targetFrameRate(), autoRun ? 30 : 10);
        // A touch wakes it.
        engine::Input::SimulateTouchBegin(0, {600, 300});
        rt.Frames(1, 0.1f);
        EXPECT_FALSE(game->IsPowerSavingMode());
        EXPECT_EQ(engine::Time().targetFrameRate(), 30);
        engine::Input::SimulateTouchEnd(0);
        rt.Frames(1, 0.1f);
        // The objects go first and the globals after them, so nothing destroyed here is left
        // without the driver and steps it may still look up. Both are locals of this round, so the
        // pointers must not outlast it.
        engine::DestroyImmediate(root);
        engine::DestroyImmediate(gameGo);
        GameServices::AutoGame = nullptr;
        GameServices::GameStep = nullptr;
        common::GameTexts::SetGeneral(nullptr);
        engine::Input::Reset();
    }
}

// Power saving puts an idle player to sleep unless the team leader leads it: the team's follow
// state as the server tells it, not the flag this client set when it asked to follow.
TEST(PowerSavingTest, AnIdlePlayerSleepsUnlessTheTeamLeaderLeadsIt) {
    // Power saving is switched on by hand instead of waiting for the quiet time, so the four cases
    // depend only on the follow state and the player's own flag.
    engine::testing::RuntimeFixture rt;
    engine::Input::Reset();
    engine::Input::Install();
    InMap steps;
    steps.CurGameStep = eGameStep::Map;
    GameServices::GameStep = &steps;
    AutoGameManager driver;
    GameServices::AutoGame = &driver;
    engine::Ref<engine::GameObject> gameGo = engine::GameObject::Create("GameManager");
    GameServices* game = gameGo->AddComponent<Game>().get();
    engine::Ref<engine::GameObject> body = engine::GameObject::Create("Player");
    PlayController* pc = body->AddComponent<PlayController>().get();
    pc->MainObject = body;
    pc->CacheTrans = body->transform();
    // The object and its transform are assigned before this call, so the components are set up on
    // a controller that already has its body.
    pc->InitComponents();
    pc->IsInitial = true;
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("SceneRoot");
    WorldManager* wm = root->AddComponent<WorldManager>().get();
    rt.Frames(1, 0.1f);
    game->SetIsPowerSavingMode(true);
    pc->ObState = ObjectState::Sleep;
    const struct {
        // The pairs cover both values of the flag for both follow states. The result follows
        // followState alone: 1 keeps the player awake and 0 lets it sleep, even where
        // askedToFollow says otherwise.
        int followState;
        bool askedToFollow, sleeps;
    } cases[] = {{1, false, false}, {1, true, false}, {0, true, true}, {0, false, true}};
    for (const auto& c : cases) {
        // The team data is one shared instance, so the state is put back to 0 after the loop for
        // later tests.
        Pad_TeamData::Instance().SetFollowState(c.followState);
        pc->IsFollower = c.askedToFollow;
        rt.Frames(1, 0.1f);
        EXPECT_EQ(wm->IsMajorSleeping(), c.sleeps) << c.followState << " " << c.askedToFollow;
    }
    Pad_TeamData::Instance().SetFollowState(0);
    engine::DestroyImmediate(root);
    engine::DestroyImmediate(body);
    engine::DestroyImmediate(gameGo);
    GameServices::AutoGame = nullptr;
    GameServices::GameStep = nullptr;
    engine::Input::Reset();
}

// The world's desktop keys as the world manager's frame runs them: P switches the settings
// panel's head-frame lock, L follows the achievements link.
TEST(DesktopKeysTest, PSwitchesTheHeadFrameLockAndLOpensTheAchievements) {
    engine::testing::RuntimeFixture rt;
    engine::Input::Reset();
    engine::Input::Install();
    std::vector<std::string> links;
    // A global hook that writes into a local vector by reference; PadHost::Reset below removes it
    // before the vector is gone.
    PadHost::Linkfun = [&links](const std::string& l, PadConst::OpenUiType) { links.push_back(l); };
    engine::Ref<engine::GameObject> root = engine::GameObject::Create("SceneRoot");
    WorldManager* wm = root->AddComponent<WorldManager>().get();
    KeyBordInput* keys = root->AddComponent<KeyBordInput>().get();
    rt.Frames(1);
    // Run once with no key down, to show that neither the lock nor a link changes without a press.
    keys->WorldKeys(*wm);
    EXPECT_FALSE(wm->isShowWindows);
    EXPECT_TRUE(links.empty());
    // Two full presses: the first turns the lock on and the second turns it off again.
    for (bool expected : {true, false}) {
        engine::Input::SimulateKeyDown(engine::KeyCode::P);
        rt.Frames(1);
        keys->WorldKeys(*wm);
        EXPECT_EQ(wm->isShowWindows, expected);
        // The key is released and given a frame of its own, both to show that letting go switches
        // nothing and to make the next round a new press.
        engine::Input::SimulateKeyUp(engine::KeyCode::P);
        rt.Frames(1);
        keys->WorldKeys(*wm);
        EXPECT_EQ(wm->isShowWindows, expected) << "only the press switches";
    }
    engine::Input::SimulateKeyDown(engine::KeyCode::L);
    rt.Frames(1);
    keys->WorldKeys(*wm);
    // Compares the whole list, so L must open this link exactly once and the two presses of P must
    // have opened none.
    EXPECT_EQ(links, std::vector<std::string>{"openui_achivement"});
    PadHost::Reset();
    engine::DestroyImmediate(root);
    engine::Input::Reset();
}

// The marquee's test lines, T and N, come only with the developer's keys.
TEST(DesktopKeysTest, TheMarqueesTestLinesNeedTheDevelopersSetting) {
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        engine::testing::RuntimeFixture rt;
        engine::Input::Reset();
        engine::Input::Install();
        // A static setting, outside the reach of the fixture; it is set back to false at the end
        // of each round.
        SystemSettingController::DebugKeys = on;
        engine::Ref<engine::GameObject> feed = engine::GameObject::Create("Feed");
        auto roll = feed->AddComponent<RollText>();
        roll->panel = feed->AddComponent<UIPanel>();
        roll->panel->clipping = UIPanel::Clipping::SoftClip;
        // A region 1000 wide and 40 high, which gives the marquee an area to show its lines in.
        roll->panel->SetBaseClipRegion(engine::Vector4(0, 0, 1000, 40));
        roll->bg = engine::GameObject::Create("bg", feed->transform())->AddComponent<UISprite>();
        engine::Ref<engine::GameObject> tpl = engine::GameObject::Create("Entry");
        engine::GameObject::Create("Label", tpl->transform())->AddComponent<RichText>();
        // Switched off so that the pattern itself is not shown; the marquee is given it as the
        // template for its entries.
        tpl->SetActive(false);
        roll->template_ = tpl;
        rt.Frames(1);
        for (engine::KeyCode key : {engine::KeyCode::T, engine::KeyCode::N}) {
            engine::Input::SimulateKeyDown(key);
            rt.Frames(1);
            engine::Input::SimulateKeyUp(key);
            rt.Frames(1);
        }
        // T shows its line twice, N once.
        size_t shown = 0;
        // Entries that are inactive or moved out stay in the list without being shown, so the
        // list's size would not do as the count.
        for (const RollText::Entry& e : roll->textList) shown += !UtilityTools::isMoveOutOrInActive(e.origin);
        // With the keys on, two lines from T and one from N make 3.
        EXPECT_EQ(shown, on ? 3u : 0u);
        SystemSettingController::DebugKeys = false;
        engine::DestroyImmediate(feed);
        engine::DestroyImmediate(tpl);
        engine::Input::Reset();
    }
}

}  // namespace
