/*
 * Extends the toolkit's button so that presses, releases, clicks, drags and drops reach listeners
 * with the button's id. In aiming mode a press shows the ring and thumb, drags recompute the axis
 * from the current touch, and Update repeats that axis each frame until the release. A swipe is
 * only noted when a drag leaves the button; the release delivers it, ahead of the release notice.
 * Lifting the finger and disabling the button end in the same method, which passes on which of the
 * two it was.
 */
#include "world/player/SkillUIButton.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UICamera.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

CORV_TYPE(SkillUIButton, UIButton, engine::Field("UseSwipeChangeTarget", &SkillUIButton::UseSwipeChangeTarget),
          engine::Field("UseSwipChangeSkill", &SkillUIButton::UseSwipChangeSkill),
          engine::Field("isUseChooseArea", &SkillUIButton::isUseChooseArea),
          engine::Field("SkillButtonID", &SkillUIButton::SkillButtonID), engine::Field("radius", &SkillUIButton::radius),
          engine::Field("bg", &SkillUIButton::bg), engine::Field("thumb", &SkillUIButton::thumb));

void SkillUIButton::Awake() {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__Awake_Void__Delegate", this);
    UIButton::Awake();
    // The widget reference and the hidden ring matter to aiming alone; other buttons leave bg and
    // thumb as the scene set them.
    if (!isUseChooseArea) return;
    root = gameObject()->GetComponent<UIWidget>();
    ShowAim(false);
}

void SkillUIButton::ShowAim(bool show) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__ShowAim_Boolean_Void__Delegate", this, show);
    if (bg) bg->gameObject()->SetActive(show);
    if (thumb) thumb->gameObject()->SetActive(show);
}

void SkillUIButton::OnPress(bool pressed) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnPress_Boolean_Void__Delegate", this, pressed);
    UIButton::OnPress(pressed);
    if (pressed) {
        isPressed = true;
        // The press is announced before the axis is computed, so a listener that reads
        // chooseAreaAxis here still sees the earlier aim.
        OnBtnPressed.Raise(SkillButtonID);
        if (isUseChooseArea) {
            ShowAim(true);
            CalculateChooseAreaAxis();
        }
        return;
    }
    isPressed = false;
    OnButtonPressUp(false);
}

void SkillUIButton::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnDisable_Void__Delegate", this);
    UIButton::OnDisable();
    // Every disable reports a release, held or not: the pad's listeners end what a press began.
    isPressed = false;
    OnButtonPressUp(true);
}

void SkillUIButton::OnButtonPressUp(bool fromDisable) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnButtonPressUp_Boolean_Void__Delegate", this, fromDisable);
    if (SwipedOutType != -1) {
        // Copied and cleared before the raise: a listener that disables this button comes back
        // into this method through OnDisable and must not send the same swipe again.
        const int swipe = SwipedOutType;
        SwipedOutType = -1;
        OnSwipeOut.Raise(swipe);
    }
    OnBtnUp.Raise(SkillButtonID, fromDisable);
    // Runs after OnBtnUp, so its listeners read the aim of the last press or drag. The calculation
    // then updates the axis once more before the ring is hidden.
    if (isUseChooseArea) {
        CalculateChooseAreaAxis();
        ShowAim(false);
    }
}

engine::Vector3 SkillUIButton::ScreenPos_to_QorxPos(engine::Vector2 screenPos) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__SkillUIButton__ScreenPos_to_QorxPos_Object_Object__Delegate", nullptr,
                     screenPos);
    engine::Ref<UICamera> cam = UICamera::currentCamera();
    if (!cam) cam = UICamera::mainCamera();
    if (!cam) return {};
    return cam->transform()->InverseTransformPoint(cam->ScreenToWorldPoint({screenPos.x, screenPos.y, 0}));
}

engine::Vector2 SkillUIButton::CalculateChooseAreaAxis() {
    CORV_HOTFIX_HOOK(engine::Vector2, "__SkillUIButton__CalculateChooseAreaAxis_Object__Delegate", this);
    const UICamera::MouseOrTouch* touch = UICamera::currentTouch;
    engine::Ref<UICamera> cam = UICamera::currentCamera();
    if (!cam) cam = UICamera::mainCamera();
    // A radius of 0 is refused as well, since the axis is divided by it.
    if (!touch || !cam || radius == 0) return {};
    const engine::Ref<engine::Transform> camT = cam->transform();
    const engine::Vector3 at = ScreenPos_to_QorxPos({touch->pos.x, touch->pos.y});
    // The button's position goes into the same camera space as the touch, so the two can be
    // subtracted; depth is dropped.
    const engine::Vector3 me = camT->InverseTransformPoint(transform()->position());
    engine::Vector3 off(at.x - me.x, at.y - me.y, 0);
    const float len = std::sqrt(off.x * off.x + off.y * off.y);
    // Past the radius the offset is cut to the rim with its direction kept: with radius 100, (0,
    // -250) becomes (0, -100) and the axis (0, -1). Inside it nothing is cut: (30, 40) gives (0.3,
    // 0.4).
    if (len > float(radius)) off = engine::Vector3(off.x / len * float(radius), off.y / len * float(radius), 0);
    if (thumb) thumb->transform()->SetLocalPosition(off);
    // Each successful calculation shifts the axis into this field, so it holds the value of the
    // call before and not that of the last press.
    lastChooseAreakAxis = chooseAreaAxis;
    chooseAreaAxis = engine::Vector2(off.x / float(radius), off.y / float(radius));
    return chooseAreaAxis;
}

void SkillUIButton::OnDrag(engine::Vector2 arg0 /*delta*/) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnDrag_Object_Void__Delegate", this, arg0);
    if (isUseChooseArea) CalculateChooseAreaAxis();
}

void SkillUIButton::Update() {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__Update_Void__Delegate", this);
    if (isUseChooseArea && isPressed) onMove.Raise(chooseAreaAxis);
}

void SkillUIButton::OnDragOver(engine::Ref<engine::GameObject> dragged) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnDragOver_GameObject_Void__Delegate", this, dragged);
    UIButton::OnDragOver(dragged);
    OnBtnDragOver.Raise(SkillButtonID, dragged);
}

void SkillUIButton::OnDragOut(engine::Ref<engine::GameObject> dragged) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnDragOut_GameObject_Void__Delegate", this, dragged);
    UIButton::OnDragOut(dragged);
    // Noted before OnBtnDragOut is raised, so its listeners can already read SwipedOutType.
    DetectSwipeOut();
    OnBtnDragOut.Raise(SkillButtonID, dragged);
}

void SkillUIButton::DetectSwipeOut() {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__DetectSwipeOut_Void__Delegate", this);
    const UICamera::MouseOrTouch* touch = UICamera::currentTouch;
    if (!isEnabled() || !touch) return;
    // Unless the button highlights on drags, only a touch whose pressed object is this button
    // counts; a finger that merely crosses it leaves no swipe.
    if (!HighlightsOnDrag() && touch->pressed.get() != gameObject().get()) return;
    if (UseSwipChangeSkill) SwipedOutType = 0;
    // With both options on, a diagonal movement replaces the 0 set above: a delta of (-4, -2)
    // gives 1 and (4, 2) gives 2, while (5, -3) leaves the skill swipe.
    if (UseSwipeChangeTarget) {
        if (touch->delta.x < 0 && touch->delta.y < 0) SwipedOutType = 1;
        else if (touch->delta.x > 0 && touch->delta.y > 0) SwipedOutType = 2;
    }
}

void SkillUIButton::OnDrop(engine::Ref<engine::GameObject> dragged) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnDrop_GameObject_Void__Delegate", this, dragged);
    OnBtnDrop.Raise(SkillButtonID, dragged);
}

void SkillUIButton::OnClick() {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__OnClick_Void__Delegate", this);
    UIButton::OnClick();
    OnBtnClick.Raise(SkillButtonID, false);
}

void SkillUIButton::SetJoystickSize(int r) {
    CORV_HOTFIX_HOOK(void, "__SkillUIButton__SetJoystickSize_Int32_Void__Delegate", this, r);
    auto w = gameObject()->GetComponent<UIWidget>();
    if (!w) return;
    w->SetDimensions(2 * r, 2 * r);
    // For r = 100 the widget becomes 200 by 200 and the thumb 80 by 80. Only the drawn sizes
    // change here, not radius.
    if (thumb) thumb->SetDimensions(int(float(2 * r) * 0.4f), int(float(2 * r) * 0.4f));
}
