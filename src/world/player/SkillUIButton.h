#pragma once
// One skill button of the main screen: a button that tells its id with every press, release
// and click, turns into a small joystick that aims area skills while pressed (aiming mode),
// and turns a drag out of the button into a swipe (change of skill or of target), delivered
// on release. It only notifies; the skill-use controller listens.
#include <memory>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "uikit/UIButton.h"
#include "world/player/Notification.h"

class UIWidget;
class UISprite;

class SkillUIButton : public UIButton {
public:
    bool UseSwipeChangeTarget = false;
    bool UseSwipChangeSkill = false;
    bool isUseChooseArea = false;
    int SkillButtonID = 0;
    int radius = 100;
    engine::Vector2 chooseAreaAxis, lastChooseAreakAxis;
    int SwipedOutType = -1;  // -1 none, 0 change skill, 1 lower left, 2 upper right

    Notification<int> OnSwipeOut;
    Notification<int> OnBtnPressed;
    Notification<int, bool> OnBtnUp;
    Notification<int, bool> OnBtnClick;
    Notification<int, engine::Ref<engine::GameObject>> OnBtnDrop, OnBtnDragOut, OnBtnDragOver;
    Notification<engine::Vector2> onMove;

    engine::Ref<UIWidget> root;
    engine::Ref<UISprite> bg, thumb;
    bool isPressed = false;

    int Radius() const {
        CORV_HOTFIX_HOOK(int, "__SkillUIButton__Radius_Int32__Delegate", this);
        return radius;
    }
    engine::Vector2 LasttChooseAreaAxis() const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__SkillUIButton__LasttChooseAreaAxis_Object__Delegate", this);
        return lastChooseAreakAxis;
    }

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
    void OnDragOver(engine::Ref<engine::GameObject> dragged) override;
    void OnDragOut(engine::Ref<engine::GameObject> dragged) override;
    void OnDrop(engine::Ref<engine::GameObject> dragged) override;
    void OnClick() override;

    // A screen point in the UI camera's own space (the aim's frame).
    static engine::Vector3 ScreenPos_to_QorxPos(engine::Vector2 screenPos);
    // The aiming axis from the current touch (offset from the button / radius, at most 1);
    // (0, 0) and nothing changed without a touch.
    engine::Vector2 CalculateChooseAreaAxis();
    // The button's own drag-out handling: the swipe type from the touch's last movement.
    void DetectSwipeOut();
    void SetJoystickSize(int r);

private:
    void OnButtonPressUp(bool fromDisable);
    void ShowAim(bool show);
};
