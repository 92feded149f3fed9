#pragma once
// The input state the game reads each frame (keys, mouse, touches, axes) and the calls that
// feed it (the scripted input source, tests).
//
// Fed events are queued and applied at the start of the next frame's input phase
// (Input::BeginFrame, run by a frame hook that Input::Install registers; calling it again in
// the same frame applies events queued since without clearing the frame's state). A key or
// touch that goes down and up before one frame applies is spread over two frames, so the
// game always sees the down frame and the up frame. As on a phone, touch 0 also drives the
// left mouse button and the mouse position.
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    // Movement since the previous frame.
    Vector2 deltaPosition;
    float deltaTime = 0;
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

// The gyroscope: off until the game enables it; tests and the input feed set its readings.
struct Gyroscope {
    bool enabled = false;
    Quaternion attitude = Quaternion::identity();
    Vector3 rotationRate;          // radians per second
    Vector3 gravity{0, -1, 0};     // in g
    Vector3 userAcceleration;      // in g, gravity removed
    float updateInterval = 0.0167f;
};

class Input {
public:
    // Keys: down this frame, held, released this frame.
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();
    static bool anyKeyDown();

    // Axes by name: "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Horizontal", "Vertical" and
    // any other name the feed sets. 0 for an axis never set. GetAxisRaw is the same value
    // (no smoothing in a headless client).
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    // Sets every axis to 0 and forgets held keys and mouse buttons.
    static void ResetInputAxes();

    // Mouse buttons 0 (left), 1 (right), 2 (middle).
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom-left, z = 0.
    static Vector3 mousePosition();

    // Touches of this frame in finger order; ended touches stay for their Ended frame.
    static int touchCount();
    // A default Touch (and a logged error) when out of range.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // The device's gyroscope (readings change only when fed).
    static Gyroscope& gyro();

    // Text typed this frame.
    static const std::string& inputString();

    // ---- feed (queued until the next BeginFrame) ----
    static void SimulateKeyDown(KeyCode key);
    static void SimulateKeyUp(KeyCode key);
    static void SimulateMouseMove(Vector2 position);
    static void SimulateMouseButton(int button, bool down);
    // Sets an axis to value for `frames` frames (then back to 0); frames <= 0 holds it until
    // it is set again.
    static void SimulateAxis(std::string_view name, float value, int frames = 1);
    static void SimulateTouchBegin(int fingerId, Vector2 position);
    static void SimulateTouchMove(int fingerId, Vector2 position);
    static void SimulateTouchEnd(int fingerId, bool canceled = false);
    static void SimulateText(std::string_view text);
    // New gyroscope readings (held until the next ones): rotation rate in radians per second
    // and gravity in g.
    static void SimulateGyro(Vector3 rotationRate, Vector3 gravity = {0, -1, 0});

    // Advances the state to a new frame and applies queued events (see the top of the file).
    static void BeginFrame();
    // Registers BeginFrame as an input-phase frame hook (once; again after Reset).
    static void Install();
    // Clears every state and queue, and forgets the installed hook (tests).
    static void Reset();
};

}  // namespace engine
