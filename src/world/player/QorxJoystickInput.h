#pragma once
// The joystick panel's component: turns the joystick's notifications into the game events the
// main player listens to, and keeps IsJoyStickMoving, which movement, camera, drops and
// auto-play read to know the player steers by hand.
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/FeaturePadCalls.h"

namespace engine {
class BoxCollider;
}
class QorxJoystick;
class UIPanel;

class QorxJoystickInput : public engine::Behaviour, public JoystickCalls {
public:
    inline static bool IsJoyStickMoving = false;

    engine::Ref<QorxJoystick> Joystick;
    engine::Ref<engine::BoxCollider> JoyStickCollider;
    engine::Ref<UIPanel> Panel;

    void Awake() override;
    void OnDestroy() override;

    void HideQorxJoyStick(bool hide);
    void SetQorxJoyStickEnable(bool can) override;
    void On_JoystickTouchStart();
    void On_JoystickMoveStart();
    void On_JoystickMove(engine::Vector2 vec_move);
    void On_JoystickMoveEnd();
    void On_JoystickTouchUp();

private:
    bool subscribed_ = false;
};
