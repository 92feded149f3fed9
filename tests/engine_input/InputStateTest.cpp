/*
 * Feeds simulated keys, touches, axes and gyroscope readings to Input and checks what a game reads
 * back in each frame. Simulate calls only queue events; the frames run afterwards apply them, and
 * events that would hide each other, such as a key's down and up, are spread over successive
 * frames in their order. Watch samples the state once a frame as text, so most tests queue
 * everything first, run a few frames and compare the whole sequence.
 */
#include <fmt/format.h>

#include "InputFixture.h"
#include "engine/Log.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

class InputState : public input_test::InputFixture {
protected:
    // Installed here because the base constructor has just reset Input, which would undo an
    // earlier install.
    void SetUp() override { Input::Install(); }
};

std::string Keys(KeyCode k) {
    return fmt::format("{}{}{}", Input::GetKeyDown(k) ? "D" : "-", Input::GetKey(k) ? "H" : "-",
                       Input::GetKeyUp(k) ? "U" : "-");
}

const char* PhaseName(TouchPhase p) {
    // Indexed by the phase's numeric value, so the names must stay in the order of the TouchPhase
    // values.
    constexpr const char* kNames[] = {"began", "moved", "stationary", "ended", "canceled"};
    return kNames[int(p)];
}

// Puts touches and mouse in one string, so a test sees both change in the same frame. The "d" part
// is the movement since the previous frame.
std::string Touches() {
    std::string s = fmt::format("n={}", Input::touchCount());
    for (const auto& t : Input::touches())
        s += fmt::format(" {}:{}@{},{}d{},{}", t.fingerId, PhaseName(t.phase), t.position.x, t.position.y,
                         t.deltaPosition.x, t.deltaPosition.y);
    s += fmt::format(" mouse={}{}{}@{},{}", Input::GetMouseButtonDown(0) ? "D" : "-",
                     Input::GetMouseButton(0) ? "H" : "-", Input::GetMouseButtonUp(0) ? "U" : "-",
                     Input::mousePosition().x, Input::mousePosition().y);
    return s;
}

TEST_F(InputState, KeyDownAndUpQueuedTogetherAreSeenInTwoFramesInOrder) {
    Watch([] { return Keys(KeyCode::Escape) + " " + Keys(KeyCode::Q); });
    Input::SimulateKeyDown(KeyCode::Escape);
    Input::SimulateKeyUp(KeyCode::Escape);
    Input::SimulateKeyDown(KeyCode::Q);  // after the up: must not overtake it
    rt.Frames(4);
    // Escape's down and up need two frames. Q is another key, so its down can share frame 2 with
    // Escape's up, and Q then stays held because nothing releases it.
    std::vector<std::string> want = {"DH- ---", "--U DH-", "--- -H-", "--- -H-"};
    EXPECT_EQ(seen, want);
    EXPECT_TRUE(Input::anyKey());
    Input::ResetInputAxes();
    EXPECT_FALSE(Input::GetKey(KeyCode::Q));
}

TEST_F(InputState, TouchTapAndDragDriveTouchesAndTheMouse) {
    Watch(Touches);
    Input::SimulateTouchBegin(0, {10, 20});
    Input::SimulateTouchEnd(0);
    Input::SimulateTouchBegin(0, {100, 100});
    // From (100, 100) to (110, 95) is a delta of (10, -5). The release in the next frame adds no
    // movement, so its delta is 0, and the mouse keeps the last position once the finger is gone.
    Input::SimulateTouchMove(0, {110, 95});
    Input::SimulateTouchEnd(0);
    rt.Frames(6);
    std::vector<std::string> want = {
        "n=1 0:began@10,20d0,0 mouse=DH-@10,20",
        "n=1 0:ended@10,20d0,0 mouse=--U@10,20",
        "n=1 0:began@100,100d0,0 mouse=DH-@100,100",
        "n=1 0:moved@110,95d10,-5 mouse=-H-@110,95",
        "n=1 0:ended@110,95d0,0 mouse=--U@110,95",
        "n=0 mouse=---@110,95",
    };
    EXPECT_EQ(seen, want);
}

TEST_F(InputState, SecondFingerDoesNotDriveTheMouseAndCanBeRefusedWithoutMultiTouch) {
    Input::SimulateTouchBegin(0, {1, 1});
    Input::SimulateTouchBegin(1, {50, 50});
    rt.Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::mousePosition().x, 1);

    engine::LogCapture log;
    // With two touches, 5 is out of range: the call logs it and returns a touch with finger 0
    // instead of failing.
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0);
    EXPECT_TRUE(log.Contains("no touch 5"));

    // Starts over, so the two fingers held above do not count towards the single-touch case.
    Input::Reset();
    Input::Install();
    Input::SetMultiTouchEnabled(false);
    Input::SimulateTouchBegin(0, {1, 1});
    Input::SimulateTouchBegin(1, {50, 50});
    rt.Frames(1);
    EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputState, AxesLastTheirFramesOrAreHeld) {
    Watch([] {
        return fmt::format("{} {} {}", Input::GetAxis("Mouse ScrollWheel"), Input::GetAxis("Horizontal"),
                           Input::GetAxis("never set"));
    });
    // The last argument is the number of frames the value lasts; 0 holds it until it is changed or
    // the axes are reset. An axis that was never set reads 0.
    Input::SimulateAxis("Mouse ScrollWheel", 0.5f, 2);
    Input::SimulateAxis("Horizontal", -1, 0);
    rt.Frames(3);
    std::vector<std::string> want = {"0.5 -1 0", "0.5 -1 0", "0 -1 0"};
    EXPECT_EQ(seen, want);
    Input::ResetInputAxes();
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0);
}

// Fed gyroscope readings reach the game in the next frame's input phase and are held until
// the next ones, whether or not the game has switched the gyroscope on.
TEST_F(InputState, GyroscopeReadingsArriveNextFrameAndAreHeld) {
    Watch([] {
        const engine::Gyroscope& g = Input::gyro();
        return fmt::format("{} {} {} g{}", g.rotationRate.x, g.rotationRate.y, g.rotationRate.z, g.gravity.y);
    });
    // Gravity is left out here and reads -1 on y; the second reading below passes its own and
    // replaces both vectors.
    Input::SimulateGyro({0.5f, -1, 0});
    EXPECT_EQ(Input::gyro().rotationRate.y, 0) << "queued until the frame";
    rt.Frames(2);
    Input::SimulateGyro({0, 0, 2}, {0, -0.5f, 0});
    rt.Frames(1);
    std::vector<std::string> want = {"0.5 -1 0 g-1", "0.5 -1 0 g-1", "0 0 2 g-0.5"};
    EXPECT_EQ(seen, want);
    EXPECT_FALSE(Input::gyro().enabled);
}

TEST_F(InputState, KeyNamesRoundTripAndUnknownNamesAreRefused) {
    // Starts at 1, leaving out the key code with value 0, and stops before Count. Names are
    // matched with their case, so "escape" is refused although "Escape" is a key.
    for (int k = 1; k < int(KeyCode::Count); ++k) {
        auto name = engine::KeyCodeName(KeyCode(k));
        EXPECT_EQ(engine::KeyCodeFromName(name), KeyCode(k)) << name;
    }
    EXPECT_FALSE(engine::KeyCodeFromName("escape"));
    EXPECT_FALSE(engine::KeyCodeFromName(""));
}

}  // namespace
