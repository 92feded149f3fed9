/*
 * Drives one pop line with three tweens: ts scales it in, tp glides it to a slot and ta fades it
 * out. The calls are independent, and each does without its tween when that is not set. MoveEnd
 * starts the last stage; when its fade finishes, AlphaEnd resets the line, switches it off and
 * gives it back to a list for reuse.
 */
#include "ui/widgets/ChangeValue.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolPopTip.h"
#include "ui/tips/UIToolTipPopMsg.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UILabel.h"
#include "uikit/UIWidget.h"

CORV_TYPE(ChangeValue, engine::Behaviour, engine::Field("targetPos", &ChangeValue::targetPos),
          engine::Field("tp", &ChangeValue::tp), engine::Field("ts", &ChangeValue::ts),
          engine::Field("ta", &ChangeValue::ta), engine::Field("text", &ChangeValue::text),
          engine::Method("AlphaEnd", &ChangeValue::AlphaEnd));

void ChangeValue::ScaleTo(engine::Vector3 from, engine::Vector3 to, float duration) {
    CORV_HOTFIX_HOOK(void, "__ChangeValue__ScaleTo_Vector3_Vector3_Single_Void__Delegate", this, from, to, duration);
    // Set before the test for ts, so a line without a scale tween still takes the starting scale.
    transform()->SetLocalScale(from);
    if (!ts) return;
    ts->ResetToBeginning();
    ts->from = from;
    ts->to = to;
    ts->duration = duration;
    ts->PlayForward();
}

void ChangeValue::MoveTowards(engine::Vector3 target, float duration, std::function<void()> onStart,
                              std::function<void()> onComplate) {
    CORV_HOTFIX_HOOK(void, "__ChangeValue__MoveTowards_Vector3_Single_Action_Action_Void__Delegate", this, target,
                     duration, onStart, onComplate);
    if (tp) {
        tp->ResetToBeginning();
        tp->from = transform()->localPosition();
        tp->to = target;
        tp->duration = duration;
        tp->PlayForward();
    }
    // onStart runs at once, within this call and even without tp. onComplate needs tp to call it
    // and is dropped without one; when it is empty, this method leaves the finish handler already
    // on tp in place.
    if (onStart) onStart();
    if (onComplate && tp) tp->SetOnFinished(EventDelegate(std::move(onComplate)));
}

void ChangeValue::SetText(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__ChangeValue__SetText_String_Void__Delegate", this, str);
    if (text) text->SetText(str);
}

void ChangeValue::MoveStart(engine::Vector3 target) {
    CORV_HOTFIX_HOOK(void, "__ChangeValue__MoveStart_Vector3_Void__Delegate", this, target);
    // Only records the target; nothing moves until MoveTowards is called.
    targetPos = target;
}

void ChangeValue::MoveEnd(engine::Ref<engine::Transform> tf, float duration) {
    CORV_HOTFIX_HOOK(void, "__ChangeValue__MoveEnd_Transform_Single_Void__Delegate", this, tf, duration);
    if (auto w = GetComponent<UIWidget>()) w->SetAlpha(1);
    // Without a fade tween the line stays visible and AlphaEnd is not scheduled from here.
    if (!ta) return;
    ta->ResetToBeginning();
    ta->from = 1;
    ta->to = 0;
    // duration serves twice: 0.5 holds the line for 0.5 s and then fades it for 0.5 s, so it is
    // gone after 1 s.
    ta->delay = duration;
    ta->duration = duration;
    // The fade ends later, when the line may no longer exist, so the handler tests the reference
    // before using it.
    engine::Ref<ChangeValue> self(this);
    ta->SetOnFinished(EventDelegate([self] {
        if (self) self->AlphaEnd();
    }));
    ta->PlayForward();
}

void ChangeValue::AlphaEnd() {
    CORV_HOTFIX_HOOK(void, "__ChangeValue__AlphaEnd_Void__Delegate", this);
    // The fade left the alpha at 0; it is restored here so that the line is visible when it is
    // used again.
    if (auto w = GetComponent<UIWidget>()) w->SetAlpha(1);
    targetPos = engine::Vector3(0, 0, 0);
    gameObject()->SetActive(false);
    // Back to the list that started the line, so a list other than the pop area's keeps no
    // faded lines.
    engine::Ref<UIToolTipPopMsg> list = owner;
    if (!list)
        if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolPopTip) list = tips->ToolPopTip->lab4;
    // Handed back last, after the reset and the switch-off, so the list receives a line that is
    // ready for reuse.
    if (list) list->DelItem(transform());
}
