/*
 * Turns the finger on the ring into a thumb offset and an axis, and tells listeners when steering
 * starts, goes on and ends. A press or drag reads the toolkit's current touch, limits its offset
 * and moves the thumb; Update then repeats the last axis each frame while the finger is held, even
 * if it rests still. Release and disable share one ending, which centres the thumb, dims the ring
 * and records which touch let go in which frame. Other code reaches the component through a static
 * pointer that Awake sets and OnDestroy clears.
 */
#include "world/player/QorxJoystick.h"

#include <cmath>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UICamera.h"
#include "uikit/UIWidget.h"

CORV_TYPE(QorxJoystick, engine::Behaviour, engine::Field("Radius", &QorxJoystick::Radius),
          engine::Field("MinAlpha", &QorxJoystick::MinAlpha), engine::Field("Root", &QorxJoystick::Root),
          engine::Field("Bg", &QorxJoystick::Bg), engine::Field("Thumb", &QorxJoystick::Thumb),
          engine::Field("LimitedInCircle", &QorxJoystick::LimitedInCircle),
          engine::Field("MoveMinSqrOffset", &QorxJoystick::MoveMinSqrOffset));

void QorxJoystick::Awake() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__Awake_Void__Delegate", this);
    s_instance = this;
    Init();
}

void QorxJoystick::Init() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__Init_Void__Delegate", this);
    if (Bg) Bg->SetLocalPosition({});
    if (Thumb) {
        Thumb->SetLocalPosition({});
        OrigionPos = Thumb->localPosition();
    }
    ChangeAlpha(MinAlpha);
}

void QorxJoystick::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__OnDisable_Void__Delegate", this);
    OnFingerTouchUp();
}

void QorxJoystick::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__OnDestroy_Void__Delegate", this);
    // Another joystick may have taken the pointer in its own Awake by now, so only the one still
    // registered clears it.
    if (s_instance == this) s_instance = nullptr;
    onMoveStart.Clear();
    onMove.Clear();
    onMoveEnd.Clear();
}

void QorxJoystick::OnPress(bool isPressed) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__OnPress_Boolean_Void__Delegate", this, isPressed);
    if (isPressed)
        OnFingerTouchDown();
    else
        OnFingerTouchUp();
}

void QorxJoystick::OnDrag(engine::Vector2 arg0 /*delta*/) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__OnDrag_Object_Void__Delegate", this, arg0);
    CalculateJoystickAxis();
    UpdateThumbPos(curOffset);
}

void QorxJoystick::OnFingerTouchDown() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__OnFingerTouchDown_Void__Delegate", this);
    isJoystickMoving = true;
    ChangeAlpha(1);
    // The axis is computed before onMoveStart is raised, so a listener that reads it gets this
    // press and not the previous one.
    CalculateJoystickAxis();
    UpdateThumbPos(curOffset);
    // Stored before the raise, so a listener that asks HoldsTouch already gets true for this
    // finger.
    CurTouchIndex = UICamera::currentTouchID;
    onMoveStart.Raise();
}

void QorxJoystick::OnFingerTouchUp() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__OnFingerTouchUp_Void__Delegate", this);
    // Every end raises onMoveEnd, an idle joystick's disable too: what listens stops the player.
    isJoystickMoving = false;
    curOffset = {};
    UpdateThumbPos({});
    ChangeAlpha(MinAlpha);
    onMoveEnd.Raise();
    // The id must be copied before CurTouchIndex is cleared: with the frame number it lets
    // HoldsTouch claim the finger for the rest of this frame. Disabling an idle joystick copies
    // -1, which HoldsTouch rejects.
    releasedTouch_ = CurTouchIndex;
    releasedFrame_ = engine::Time().frameCount();
    CurTouchIndex = -1;
}

bool QorxJoystick::HoldsTouch(int fingerId) const {
    CORV_HOTFIX_HOOK(bool, "__QorxJoystick__HoldsTouch_Int32_Boolean__Delegate", this, fingerId);
    if (isJoystickMoving && CurTouchIndex == fingerId) return true;
    return releasedTouch_ == fingerId && fingerId != -1 && releasedFrame_ == engine::Time().frameCount();
}

void QorxJoystick::CalculateJoystickAxis() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__CalculateJoystickAxis_Void__Delegate", this);
    // Without a current touch the last offset and axis stay, and the caller redraws the thumb
    // where it was.
    if (!UICamera::currentTouch) return;
    curOffset = ScreenPos_To_QorxPos(UICamera::currentTouch->pos);
    curOffset.z = 0;
    const float r = float(Radius);
    const float sq = curOffset.x * curOffset.x + curOffset.y * curOffset.y;
    // Beyond the rim the offset is scaled back with its direction kept: with Radius 100, (300,
    // 400) has length 500 and becomes (60, 80), which gives the axis (0.6, 0.8). With the limit
    // off the axis can be longer than 1.
    if (LimitedInCircle && sq > r * r) {
        const float len = std::sqrt(sq);
        curOffset = engine::Vector3(curOffset.x / len * r, curOffset.y / len * r, 0);
    }
    // A Radius of 0 keeps the old axis instead of dividing by zero.
    if (Radius != 0) joystickAxis = engine::Vector2(curOffset.x / r, curOffset.y / r);
}

engine::Vector3 QorxJoystick::ScreenPos_To_QorxPos(engine::Vector2 screenPos) const {
    CORV_HOTFIX_HOOK(engine::Vector3, "__QorxJoystick__ScreenPos_To_QorxPos_Object_Object__Delegate", this, screenPos);
    engine::Ref<UICamera> cam = UICamera::currentCamera();
    if (!cam) cam = UICamera::mainCamera();
    // With no camera or no ring the result is the ring's centre, which reads as no deflection.
    if (!cam || !Bg) return {};
    const engine::Vector3 world = cam->ScreenToWorldPoint(engine::Vector3(screenPos.x, screenPos.y, 0));
    return Bg->InverseTransformPoint(world);
}

void QorxJoystick::UpdateThumbPos(engine::Vector3 pos) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__UpdateThumbPos_Object_Void__Delegate", this, pos);
    if (Thumb) Thumb->SetLocalPosition(pos);
}

void QorxJoystick::ShowHide(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__ShowHide_Boolean_Void__Delegate", this, isShow);
    UtilityTools::MoveOutOrBack(gameObject(), isShow);
}

void QorxJoystick::ChangeAlpha(float alpha) {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__ChangeAlpha_Single_Void__Delegate", this, alpha);
    if (!Root) return;
    if (auto w = Root->GetComponent<UIWidget>()) w->SetAlpha(alpha);
}

void QorxJoystick::Update() {
    CORV_HOTFIX_HOOK(void, "__QorxJoystick__Update_Void__Delegate", this);
    // Squared lengths are compared, so no root is needed: the default 81 means more than 9 units
    // from the centre, and exactly 9 raises nothing.
    if (isJoystickMoving && curOffset.x * curOffset.x + curOffset.y * curOffset.y > MoveMinSqrOffset)
        onMove.Raise(joystickAxis);
}
