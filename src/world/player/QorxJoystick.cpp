#include "world/player/QorxJoystick.h"

#include <cmath>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UICamera.h"
#include "uikit/UIWidget.h"

CORV_TYPE(QorxJoystick, engine::Behaviour, engine::Field("Radius", &QorxJoystick::Radius),
          engine::Field("MinAlpha", &QorxJoystick::MinAlpha), engine::Field("Root", &QorxJoystick::Root),
          engine::Field("Bg", &QorxJoystick::Bg), engine::Field("Thumb", &QorxJoystick::Thumb),
          engine::Field("LimitedInCircle", &QorxJoystick::LimitedInCircle),
          engine::Field("MoveMinSqrOffset", &QorxJoystick::MoveMinSqrOffset));

void QorxJoystick::Awake() {
    s_instance = this;
    Init();
}

void QorxJoystick::Init() {
    if (Bg) Bg->SetLocalPosition({});
    if (Thumb) {
        Thumb->SetLocalPosition({});
        OrigionPos = Thumb->localPosition();
    }
    ChangeAlpha(MinAlpha);
}

void QorxJoystick::OnDisable() { OnFingerTouchUp(); }

void QorxJoystick::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
    onMoveStart.Clear();
    onMove.Clear();
    onMoveEnd.Clear();
}

void QorxJoystick::OnPress(bool isPressed) {
    if (isPressed)
        OnFingerTouchDown();
    else
        OnFingerTouchUp();
}

void QorxJoystick::OnDrag(engine::Vector2 /*delta*/) {
    CalculateJoystickAxis();
    UpdateThumbPos(curOffset);
}

void QorxJoystick::OnFingerTouchDown() {
    isJoystickMoving = true;
    ChangeAlpha(1);
    CalculateJoystickAxis();
    UpdateThumbPos(curOffset);
    CurTouchIndex = UICamera::currentTouchID;
    onMoveStart.Raise();
}

void QorxJoystick::OnFingerTouchUp() {
    // Every end raises onMoveEnd, an idle joystick's disable too: what listens stops the player.
    isJoystickMoving = false;
    curOffset = {};
    UpdateThumbPos({});
    ChangeAlpha(MinAlpha);
    onMoveEnd.Raise();
    releasedTouch_ = CurTouchIndex;
    releasedFrame_ = engine::Time().frameCount();
    CurTouchIndex = -1;
}

bool QorxJoystick::HoldsTouch(int fingerId) const {
    if (isJoystickMoving && CurTouchIndex == fingerId) return true;
    return releasedTouch_ == fingerId && fingerId != -1 && releasedFrame_ == engine::Time().frameCount();
}

void QorxJoystick::CalculateJoystickAxis() {
    if (!UICamera::currentTouch) return;
    curOffset = ScreenPos_To_QorxPos(UICamera::currentTouch->pos);
    curOffset.z = 0;
    const float r = float(Radius);
    const float sq = curOffset.x * curOffset.x + curOffset.y * curOffset.y;
    if (LimitedInCircle && sq > r * r) {
        const float len = std::sqrt(sq);
        curOffset = engine::Vector3(curOffset.x / len * r, curOffset.y / len * r, 0);
    }
    if (Radius != 0) joystickAxis = engine::Vector2(curOffset.x / r, curOffset.y / r);
}

engine::Vector3 QorxJoystick::ScreenPos_To_QorxPos(engine::Vector2 screenPos) const {
    engine::Ref<UICamera> cam = UICamera::currentCamera();
    if (!cam) cam = UICamera::mainCamera();
    if (!cam || !Bg) return {};
    const engine::Vector3 world = cam->ScreenToWorldPoint(engine::Vector3(screenPos.x, screenPos.y, 0));
    return Bg->InverseTransformPoint(world);
}

void QorxJoystick::UpdateThumbPos(engine::Vector3 pos) {
    if (Thumb) Thumb->SetLocalPosition(pos);
}

void QorxJoystick::ShowHide(bool isShow) { UtilityTools::MoveOutOrBack(gameObject(), isShow); }

void QorxJoystick::ChangeAlpha(float alpha) {
    if (!Root) return;
    if (auto w = Root->GetComponent<UIWidget>()) w->SetAlpha(alpha);
}

void QorxJoystick::Update() {
    if (isJoystickMoving && curOffset.x * curOffset.x + curOffset.y * curOffset.y > MoveMinSqrOffset)
        onMove.Raise(joystickAxis);
}
