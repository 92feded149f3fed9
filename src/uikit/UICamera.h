#pragma once
// The UI camera: an orthographic view of a UI tree and the touch dispatcher. With an engine
// camera on the same object its projection is that camera's; without one the view is
// orthographic with half-height `orthographicSize` in world units, centred on the object. Scripted input arrives through the
// static calls below in screen pixels (origin bottom-left, size of the device screen); the
// camera hit-tests box colliders on the layers of its event mask, keeps the one whose widget
// draws on top (panel depth x 1000 + widget depth; later in the scene on a tie; a collider with no
// widget on or below it at its panel's depth) and only where
// every clipping panel above it shows the point, and delivers hover, press, select, drag,
// drop and click events to that object (a press puts the touch over the pressed object,
// hover true, and its release takes it off, hover false). Every finger is a touch of its own: a finger held
// on one widget (the joystick) keeps its press while another finger taps elsewhere. While a
// drag is on, the object the touch enters is told "drag over" and the one it leaves "drag
// out", each with the dragged object.
#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace engine {
class Camera;
}

class UICamera : public engine::Behaviour {
public:
    struct MouseOrTouch {
        int touchId = -1;
        bool isDown = false;
        engine::Vector2 pos;
        engine::Vector2 lastPos;
        engine::Vector2 delta;
        engine::Vector2 totalDelta;
        engine::Ref<engine::GameObject> current;  // under the touch
        engine::Ref<engine::GameObject> pressed;  // received the press
        engine::Ref<engine::GameObject> dragged;  // received the drag start
        float pressTime = 0;
        bool dragStarted = false;
    };
    struct RaycastHit {
        engine::Ref<engine::GameObject> gameObject;
        engine::Vector3 point;
        int depth = 0;
    };

    // Camera.
    float orthographicSize = 1;
    engine::Rect rect{0, 0, 1, 1};  // normalised viewport
    int eventReceiverMask = -1;     // layers whose colliders receive events
    float depth = 0;                // cameras are hit-tested from the highest depth down
    // Pixels a touch must move before a drag starts; a release farther than the click
    // threshold from the press is no click.
    float touchDragThreshold = 40;
    float touchClickThreshold = 40;

    static std::vector<engine::Ref<UICamera>> list();
    // The camera whose event mask holds the layer (highest depth first).
    static engine::Ref<UICamera> FindCameraForLayer(int layer);
    static engine::Ref<UICamera> mainCamera();

    // The touch being dispatched, else the last dispatched one still down (null while no
    // touch is down), and its id (-1 then); the camera dispatching it, the
    // selected object (press or explicit), the object under the last hit test and that hit.
    static MouseOrTouch* currentTouch;
    static int currentTouchID;
    // The touch of a finger while it is down (null otherwise) and how many are down.
    static MouseOrTouch* GetTouch(int touchId);
    static int activeTouchCount();
    static engine::Ref<UICamera> current;
    static engine::Ref<UICamera> currentCamera() { return current; }
    static engine::Ref<engine::GameObject> selectedObject();
    static void SetSelectedObject(engine::Ref<engine::GameObject> go);
    static engine::Ref<engine::GameObject> hoveredObject;
    static RaycastHit lastHit;
    static engine::Vector2 lastTouchPosition;
    static engine::Vector3 lastWorldPosition;
    static bool isDragging;
    // Told after the object's own handlers.
    static std::function<void(engine::Ref<engine::GameObject>)> onClick;
    static std::function<void(engine::Ref<engine::GameObject>, bool)> onPress;

    // The engine camera on the same object (none: the built-in orthographic view).
    engine::Ref<engine::Camera> cachedCamera() const;

    // Projection through this camera (viewport 0..1, screen pixels).
    engine::Vector3 WorldToViewportPoint(engine::Vector3 world) const;
    engine::Vector3 ViewportToWorldPoint(engine::Vector3 viewport) const;
    engine::Vector3 ScreenToWorldPoint(engine::Vector3 screen) const;
    engine::Vector3 WorldToScreenPoint(engine::Vector3 world) const;
    engine::Vector3 ScreenToViewportPoint(engine::Vector3 screen) const;
    // World corners of what the camera sees (bottom-left, top-left, top-right, bottom-right).
    std::array<engine::Vector3, 4> worldViewCorners() const;
    // The same for the camera of a layer; without one, a view of the UI root above near.
    static std::array<engine::Vector3, 4> ViewWorldCorners(int layer, const engine::Transform& near);
    // Pixels per world unit of this camera.
    float pixelsPerUnit() const;

    // Hit test at a screen point: sets lastHit and hoveredObject; false when nothing is hit.
    static bool Raycast(engine::Vector2 screenPos);
    // Whether a UI object with a collider lies under the point (the camera rig skips such
    // touches); leaves the hit state alone.
    static bool IsOverUI(engine::Vector2 screenPos);
    // The object a finger at the point would press (absent when nothing is hit); leaves the
    // hit state alone.
    static engine::Ref<engine::GameObject> ObjectAt(engine::Vector2 screenPos);

    // Scripted touches of one finger (finger 0 without an id).
    static void TouchDown(int touchId, engine::Vector2 screenPos);
    static void TouchMove(int touchId, engine::Vector2 screenPos);
    static void TouchUp(int touchId, engine::Vector2 screenPos);
    static void TouchDown(engine::Vector2 screenPos) { TouchDown(0, screenPos); }
    static void TouchMove(engine::Vector2 screenPos) { TouchMove(0, screenPos); }
    static void TouchUp(engine::Vector2 screenPos) { TouchUp(0, screenPos); }
    // A touch going down on / coming up over exactly this object (no hit test). Coming up
    // clicks the pressed object when it is the one under the touch and the touch was not
    // dragged; after a drag the object under the touch is told the drop. Without an id the
    // press takes the lowest finger not down and the release the current touch.
    static void TouchDownOn(engine::Ref<engine::GameObject> go, int touchId = -1);
    static void TouchUpOn(engine::Ref<engine::GameObject> go, int touchId = -1);
    // Down and up at one point; true when something received the press.
    static bool Tap(engine::Vector2 screenPos);
    // Press, drag in steps and release.
    static void Drag(engine::Vector2 from, engine::Vector2 to, int steps = 5);
    // A tap delivered to exactly this object (no hit test); false when it is absent or inactive.
    static bool TapObject(engine::Ref<engine::GameObject> go);
    // The same by path ("UI Root/Pad_Bag/BtnClose"); a missing object is a logged error.
    static bool TapPath(std::string_view path);
    // A drag by delta pixels starting on the object's centre.
    static bool DragObject(engine::Ref<engine::GameObject> go, engine::Vector2 delta, int steps = 5);
    // Screen point of an object's centre (its widget's centre when it has one).
    static engine::Vector2 ScreenPointOf(engine::Ref<engine::GameObject> go);
    // Where a player aims at an object: the centre of what it shows (its widget's rectangle where
    // its collider lies, else its collider's), for a control partly off the screen or clipped by
    // a scroll view the centre of its visible part; an object with neither, its position.
    // centre, when given, gets the centre of the whole rectangle (off the screen for a control
    // moved away).
    static engine::Vector2 AimPointOf(engine::Ref<engine::GameObject> go, engine::Vector2* centre = nullptr);
    // Whether the object's collider spans the whole screen (a backdrop or a dialog's mask).
    static bool CoversTheScreen(engine::Ref<engine::GameObject> go);
    // A backdrop is tapped beside what lies on it: the spot nearest the screen's middle where a
    // finger reaches it; false for anything that does not span the screen, or when nothing of it
    // is free.
    static bool BackdropPointOf(engine::Ref<engine::GameObject> go, engine::Vector2* point);
    // Text typed into the selected input; false when no input is selected.
    static bool TypeText(std::string_view text);
    static bool SubmitInput();

    enum class Event { Hover, Press, Click, DoubleClick, Select, DragStart, Drag, DragEnd, Drop, Scroll, DragOver, DragOut };
    struct EventArgs {
        bool state = false;
        engine::Vector2 delta;
        engine::Ref<engine::GameObject> other;  // the dragged object (drop, drag over, drag out)
        float scroll = 0;
    };
    // Delivers one event to the object's toolkit handlers and to its registered game methods.
    static void Notify(engine::Ref<engine::GameObject> go, Event ev, const EventArgs& args);
    static void Notify(engine::Ref<engine::GameObject> go, Event ev) { Notify(go, ev, EventArgs()); }

    void OnEnable() override;
    void OnDisable() override;
    // Reads the engine's touches and typed text once per frame (the first enabled camera).
    void Update() override;

    // Forgets every touch and selection (tests, scene changes).
    static void ResetInputState();
};
