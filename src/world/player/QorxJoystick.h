#pragma once
// The on-screen joystick of the main screen: a ring (Bg) and a thumb that follows the finger
// within Radius. It turns the finger into an axis (thumb offset / Radius) and raises move
// start, move (each frame outside the dead zone) and move end. It keeps the id of the touch
// that holds it, so world taps and the camera skip that finger (HoldsTouch), also in the frame
// it lets go.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "uikit/UIEventReceiver.h"
#include "world/player/Notification.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class QorxJoystick : public engine::Behaviour, public UIEventReceiver {
public:
    static QorxJoystick* Instance() {
        CORV_HOTFIX_HOOK(QorxJoystick*, "__QorxJoystick__get_Instance_QorxJoystick__Delegate", nullptr);
        return s_instance;
    }

    Notification<> onMoveStart;
    Notification<engine::Vector2> onMove;
    Notification<> onMoveEnd;

    int Radius = 100;
    float MinAlpha = 0.3f;
    engine::Vector3 OrigionPos;
    engine::Ref<engine::GameObject> Root;  // whose widget's opacity changes
    engine::Ref<engine::Transform> Bg;
    engine::Ref<engine::Transform> Thumb;
    bool LimitedInCircle = true;
    float MoveMinSqrOffset = 81;
    engine::Vector2 joystickAxis;
    int CurTouchIndex = -1;
    bool isJoystickMoving = false;
    engine::Vector3 curOffset;

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Init();
    void OnPress(bool isPressed) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnFingerTouchDown();
    void OnFingerTouchUp();
    void CalculateJoystickAxis();
    // A screen point in Bg's local space (through the UI toolkit's current camera).
    engine::Vector3 ScreenPos_To_QorxPos(engine::Vector2 screenPos) const;
    void UpdateThumbPos(engine::Vector3 pos);
    void ShowHide(bool isShow);
    void ChangeAlpha(float alpha);
    // The finger holds the joystick, or let go of it this frame: the UI's release clears
    // CurTouchIndex in the input phase, before the world and the camera read this frame's
    // ended touches, and the lift point must not become a tap on the world.
    bool HoldsTouch(int fingerId) const;

private:
    inline static QorxJoystick* s_instance = nullptr;
    int releasedTouch_ = -1;
    int releasedFrame_ = -1;
};
