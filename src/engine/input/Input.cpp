/*
 * Turns simulated input events into the per-frame state that the getters read. The Simulate calls
 * only append to a queue; BeginFrame clears the one-frame state when the frame number has changed,
 * then applies queued events in order until one has to wait. An event waits when applying it would
 * hide a change made in the same frame, such as a key's release right after its press. Everything
 * lives in one static State, which Install ties to the runtime's input phase and Reset replaces.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <deque>
#include <map>
#include <variant>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Runtime.h"

namespace engine {
namespace {

// anyKey and anyKeyDown name the indices 0 to 2 one by one, so they must change together with this
// count.
constexpr int kMouseButtons = 3;

struct KeyEvent {
    KeyCode key;
    bool down;
};
struct MouseButtonEvent {
    int button;
    bool down;
};
struct MouseMoveEvent {
    Vector2 position;
};
struct AxisEvent {
    std::string name;
    float value;
    int frames;
};
struct TouchEvent {
    enum class Kind { Begin, Move, End, Cancel } kind;
    int fingerId;
    Vector2 position;
};
struct TextEvent {
    std::string text;
};
struct GyroEvent {
    Vector3 rotationRate;
    Vector3 gravity;
};
using Event = std::variant<KeyEvent, MouseButtonEvent, MouseMoveEvent, AxisEvent, TouchEvent, TextEvent, GyroEvent>;

struct Axis {
    float value = 0;
    // Above 0 it counts the frames left, including the current one; at 0 the axis is idle.
    int framesLeft = 0;  // < 0: held
};

struct State {
    Gyroscope gyro;
    // held lasts from press to release, while down and up mark the change and are cleared by
    // NewFrame.
    std::bitset<size_t(KeyCode::Count)> held, down, up;
    std::array<bool, kMouseButtons> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mouse;
    std::map<std::string, Axis, std::less<>> axes;
    std::vector<Touch> touches;
    // Touches that changed phase this frame (one change per touch per frame).
    std::vector<int> touchedThisFrame;
    std::string text;
    std::deque<Event> queue;
    // Starts at -1 so that the first BeginFrame, at frame 0 or later, counts as a new frame.
    int frame = -1;
    bool multiTouch = true;
    int hook = 0;
};

State& S() {
    static State s;
    return s;
}

// The pointer goes into the touches vector, so adding or erasing a touch can invalidate it.
Touch* FindTouch(int fingerId) {
    for (Touch& t : S().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool TouchedThisFrame(int fingerId) {
    auto& v = S().touchedThisFrame;
    return std::find(v.begin(), v.end(), fingerId) != v.end();
}

void SetMouseButton(int button, bool down) {
    State& s = S();
    // A repeated press or release changes nothing and so sets no down or up flag.
    if (s.mouseHeld[button] == down) return;
    s.mouseHeld[button] = down;
    (down ? s.mouseDown : s.mouseUp)[button] = true;
}

// Applies one event; false when it must wait for the next frame.
bool Apply(const Event& ev) {
    // Each return of false comes before any change to the state, so the same event can be tried
    // again next frame. Events that are ignored return true, since they would otherwise block the
    // queue for good.
    State& s = S();
    if (auto* k = std::get_if<KeyEvent>(&ev)) {
        size_t i = size_t(k->key);
        if (k->down) {
            // A key released this frame cannot go down again until the next, or the game would see
            // both flags at once.
            if (s.up[i]) return false;
            if (!s.held[i]) {
                s.held[i] = true;
                s.down[i] = true;
            }
        } else {
            if (s.down[i]) return false;
            if (s.held[i]) {
                s.held[i] = false;
                s.up[i] = true;
            }
        }
        return true;
    }
    if (auto* m = std::get_if<MouseButtonEvent>(&ev)) {
        if (m->down ? s.mouseUp[m->button] : s.mouseDown[m->button]) return false;
        SetMouseButton(m->button, m->down);
        return true;
    }
    if (auto* mm = std::get_if<MouseMoveEvent>(&ev)) {
        s.mouse = mm->position;
        return true;
    }
    if (auto* a = std::get_if<AxisEvent>(&ev)) {
        Axis& ax = s.axes[a->name];
        ax.value = a->value;
        // Frames of 0 or less become -1, which the countdown in NewFrame skips, so the value holds
        // until the axis is set again or reset.
        ax.framesLeft = a->frames <= 0 ? -1 : a->frames;
        return true;
    }
    if (auto* t = std::get_if<TextEvent>(&ev)) {
        // Several text events in one frame are joined in the order they were fed.
        s.text += t->text;
        return true;
    }
    // The readings change whether or not the game has switched the gyroscope on, as a phone's
    // sensor does; only a switched-on gyroscope is read.
    if (auto* g = std::get_if<GyroEvent>(&ev)) {
        s.gyro.rotationRate = g->rotationRate;
        s.gyro.gravity = g->gravity;
        return true;
    }
    const auto& te = std::get<TouchEvent>(ev);
    // One change per finger and frame keeps each phase visible: a begin, two moves and an end of
    // one finger take four frames.
    if (TouchedThisFrame(te.fingerId)) return false;
    Touch* t = FindTouch(te.fingerId);
    float dt = Time().unscaledDeltaTime();
    switch (te.kind) {
        case TouchEvent::Kind::Begin:
            if (t) {
                LogWarningF("input: touch {} began while it is down; ignored", te.fingerId);
                return true;
            }
            // With multi-touch off a further finger is dropped without a log entry. Its later
            // moves are logged as moves of a touch that is up, and its end is ignored below.
            if (!s.multiTouch && !s.touches.empty()) return true;
            s.touches.push_back(Touch{te.fingerId, te.position, {}, dt, 1, TouchPhase::Began});
            break;
        case TouchEvent::Kind::Move:
            if (!t) {
                LogWarningF("input: touch {} moved while it is up; ignored", te.fingerId);
                return true;
            }
            // Taken before the position is overwritten: a move from (100, 200) to (110, 195) gives
            // (10, -5).
            t->deltaPosition = te.position - t->position;
            t->position = te.position;
            t->deltaTime = dt;
            t->phase = TouchPhase::Moved;
            break;
        case TouchEvent::Kind::End:
        case TouchEvent::Kind::Cancel:
            if (!t) return true;
            // An end event carries no position of its own, so the touch keeps its last one.
            t->deltaPosition = {};
            t->deltaTime = dt;
            t->phase = te.kind == TouchEvent::Kind::End ? TouchPhase::Ended : TouchPhase::Canceled;
            break;
    }
    s.touchedThisFrame.push_back(te.fingerId);
    // Touch 0 stands for the mouse, as on a phone.
    if (te.fingerId == 0) {
        // Looked up again because t is still null after a Begin, when the touch has just been
        // added.
        s.mouse = FindTouch(0)->position;
        if (te.kind == TouchEvent::Kind::Begin) SetMouseButton(0, true);
        if (te.kind == TouchEvent::Kind::End || te.kind == TouchEvent::Kind::Cancel) SetMouseButton(0, false);
    }
    return true;
}

void NewFrame() {
    State& s = S();
    s.down.reset();
    s.up.reset();
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
    s.text.clear();
    s.touchedThisFrame.clear();
    // Ended touches are removed only now, so the game can read them for the whole frame in which
    // they ended. This also frees the finger id for a new Begin.
    std::erase_if(s.touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : s.touches) {
        // A finger with no event this frame rests; a queued move applied afterwards overwrites
        // both values.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    for (auto& [name, ax] : s.axes)
        if (ax.framesLeft > 0 && --ax.framesLeft == 0) ax.value = 0;
}

void Enqueue(Event ev) { S().queue.push_back(std::move(ev)); }

bool ValidButton(int button) {
    if (button >= 0 && button < kMouseButtons) return true;
    LogErrorF("input: no mouse button {}", button);
    return false;
}

}  // namespace

bool Input::GetKeyDown(KeyCode key) { return S().down[size_t(key)]; }
bool Input::GetKey(KeyCode key) { return S().held[size_t(key)]; }
bool Input::GetKeyUp(KeyCode key) { return S().up[size_t(key)]; }
bool Input::anyKey() {
    const State& s = S();
    return s.held.any() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
    const State& s = S();
    return s.down.any() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}

float Input::GetAxis(std::string_view name) {
    auto& axes = S().axes;
    // The map's transparent std::less<> lets it search by string_view without building a string,
    // and find adds no entry for an unknown name.
    auto it = axes.find(name);
    return it == axes.end() ? 0.0f : it->second.value;
}
float Input::GetAxisRaw(std::string_view name) { return GetAxis(name); }

// Touches, the mouse position and the queue are left alone, so events already queued still apply
// afterwards.
void Input::ResetInputAxes() {
    State& s = S();
    for (auto& [name, ax] : s.axes) ax = Axis{};
    s.held.reset();
    s.down.reset();
    s.up.reset();
    s.mouseHeld.fill(false);
    s.mouseDown.fill(false);
    s.mouseUp.fill(false);
}

bool Input::GetMouseButton(int button) { return button >= 0 && button < kMouseButtons && S().mouseHeld[button]; }
bool Input::GetMouseButtonDown(int button) { return button >= 0 && button < kMouseButtons && S().mouseDown[button]; }
bool Input::GetMouseButtonUp(int button) { return button >= 0 && button < kMouseButtons && S().mouseUp[button]; }
Vector3 Input::mousePosition() { return {S().mouse.x, S().mouse.y, 0}; }

int Input::touchCount() { return int(S().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = S().touches;
    if (index < 0 || index >= int(t.size())) {
        LogErrorF("input: no touch {} (touchCount {})", index, t.size());
        return {};
    }
    return t[size_t(index)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }
bool Input::multiTouchEnabled() { return S().multiTouch; }
void Input::SetMultiTouchEnabled(bool on) { S().multiTouch = on; }
const std::string& Input::inputString() { return S().text; }

void Input::SimulateKeyDown(KeyCode key) {
    // None and Count are not keys, and Count would index one past the end of the bitsets in Apply.
    if (key != KeyCode::None && key != KeyCode::Count) Enqueue(KeyEvent{key, true});
}
void Input::SimulateKeyUp(KeyCode key) {
    if (key != KeyCode::None && key != KeyCode::Count) Enqueue(KeyEvent{key, false});
}
void Input::SimulateMouseMove(Vector2 position) { Enqueue(MouseMoveEvent{position}); }
void Input::SimulateMouseButton(int button, bool down) {
    // Checked here because Apply indexes the button arrays without a test of its own.
    if (ValidButton(button)) Enqueue(MouseButtonEvent{button, down});
}
void Input::SimulateAxis(std::string_view name, float value, int frames) {
    Enqueue(AxisEvent{std::string(name), value, frames});
}
void Input::SimulateTouchBegin(int fingerId, Vector2 position) {
    Enqueue(TouchEvent{TouchEvent::Kind::Begin, fingerId, position});
}
void Input::SimulateTouchMove(int fingerId, Vector2 position) {
    Enqueue(TouchEvent{TouchEvent::Kind::Move, fingerId, position});
}
void Input::SimulateTouchEnd(int fingerId, bool canceled) {
    Enqueue(TouchEvent{canceled ? TouchEvent::Kind::Cancel : TouchEvent::Kind::End, fingerId, {}});
}
void Input::SimulateText(std::string_view text) { Enqueue(TextEvent{std::string(text)}); }
void Input::SimulateGyro(Vector3 rotationRate, Vector3 gravity) { Enqueue(GyroEvent{rotationRate, gravity}); }

void Input::BeginFrame() {
    State& s = S();
    int frame = Time().frameCount();
    if (frame != s.frame) {
        s.frame = frame;
        // Must run before the queue is applied, or it would clear the flags just set. For A down,
        // A up, B down, the first frame applies A down; A up waits and holds back B, and the next
        // frame applies both.
        NewFrame();
    }
    // In order; the first event that must wait holds back the rest, so order is kept.
    while (!s.queue.empty() && Apply(s.queue.front())) s.queue.pop_front();
}

void Input::Install() {
    State& s = S();
    // Runtime::Reset may have dropped the hook already; removing an unknown id is harmless.
    if (s.hook) Runtime::RemoveFrameHook(s.hook);
    s.hook = Runtime::AddFrameHook(FramePhase::Input, [] { Input::BeginFrame(); });
}

Gyroscope& Input::gyro() { return S().gyro; }

void Input::Reset() {
    State& s = S();
    // The hook goes first, because its id is lost once the state is replaced.
    if (s.hook) Runtime::RemoveFrameHook(s.hook);
    s = State{};
}

}  // namespace engine
