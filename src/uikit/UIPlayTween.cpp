/*
 * Starts a group of tweens on a target and reports once when they are done. The event handlers at
 * the end filter by trigger and call Play, which picks the matching tweens, counts them in active_
 * and hangs a one-shot notice on each. Those notices lead to TweenFinished, which counts down and,
 * at the last one, runs onFinished and applies disableWhenFinished.
 */
#include "uikit/UIPlayTween.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(UIPlayTween, Behaviour, Field("tweenTarget", &UIPlayTween::tweenTarget),
          Field("tweenGroup", &UIPlayTween::tweenGroup), Field("trigger", &UIPlayTween::trigger),
          Field("playDirection", &UIPlayTween::playDirection), Field("resetOnPlay", &UIPlayTween::resetOnPlay),
          Field("resetIfDisabled", &UIPlayTween::resetIfDisabled),
          Field("ifDisabledOnPlay", &UIPlayTween::ifDisabledOnPlay),
          Field("disableWhenFinished", &UIPlayTween::disableWhenFinished),
          Field("includeChildren", &UIPlayTween::includeChildren), Field("onFinished", &UIPlayTween::onFinished),
          Method("Play", &UIPlayTween::Play));

UIPlayTween* UIPlayTween::current = nullptr;

void UIPlayTween::Play(bool forward) {
    Ref<GameObject> go = tweenTarget ? tweenTarget : gameObject();
    if (!go) return;
    // An inactive target ends the call unless the setting is EnableThenPlay; IgnoreDisabledState
    // returns here just as DoNothing does.
    if (!go->activeInHierarchy()) {
        if (ifDisabledOnPlay != EnableCondition::EnableThenPlay) return;
        go->SetActive(true);
    }
    std::vector<Ref<UITweener>> tweens;
    if (includeChildren)
        tweens = go->GetComponentsInChildren<UITweener>(true);
    else
        tweens = go->GetComponents<UITweener>();
    // The direction is flipped before it is stored, so disableWhenFinished goes by the resulting
    // direction: Play(true) with Reverse stores false, which matches DisableAfterReverse.
    if (playDirection == UITweener::Direction::Reverse) forward = !forward;
    lastForward_ = forward;
    active_ = 0;
    auto self = RefOf(this);
    for (auto& tw : tweens) {
        if (!tw || tw->tweenGroup != tweenGroup) continue;
        ++active_;
        // A one-shot finish notice per tween and play.
        EventDelegate::Add(tw->onFinished,
                           EventDelegate(
                               [self] {
                                   // The reference is tested when the notice arrives, since the
                                   // tween may finish after this component is gone.
                                   if (self) self->TweenFinished();
                               },
                               this, "UIPlayTween.TweenFinished"),
                           true);
        if (playDirection == UITweener::Direction::Toggle) {
            tw->Toggle();
        } else {
            // resetOnPlay resets regardless of state, resetIfDisabled just those tweens not
            // enabled at this moment. Toggle takes the other branch, so neither flag affects it.
            if (resetOnPlay || (resetIfDisabled && !tw->enabled())) {
                tw->Play(forward);
                tw->ResetToBeginning();
            }
            tw->Play(forward);
        }
    }
}

void UIPlayTween::TweenFinished() {
    // With three tweens the count goes 2, 1, 0 and only the third notice passes. A notice that
    // comes when the count is already 0 is ignored.
    if (active_ <= 0 || --active_ > 0) return;
    // Saved and restored so that a nested finish inside onFinished leaves current right for the
    // outer one.
    UIPlayTween* prev = current;
    current = this;
    EventDelegate::Execute(onFinished);
    current = prev;
    Ref<GameObject> go = tweenTarget ? tweenTarget : gameObject();
    if (go && ((disableWhenFinished == DisableCondition::DisableAfterForward && lastForward_) ||
               (disableWhenFinished == DisableCondition::DisableAfterReverse && !lastForward_)))
        go->SetActive(false);
}

void UIPlayTween::OnClick() {
    if (trigger == Trigger::OnClick) Play(true);
}
void UIPlayTween::OnDoubleClick() {
    if (trigger == Trigger::OnDoubleClick) Play(true);
}
// Plain OnHover plays on both edges, passing true on entering and false on leaving, so the tweens
// run back when the pointer goes.
void UIPlayTween::OnHover(bool isOver) {
    if (trigger == Trigger::OnHover || (trigger == Trigger::OnHoverTrue && isOver) ||
        (trigger == Trigger::OnHoverFalse && !isOver))
        Play(isOver);
}
void UIPlayTween::OnPress(bool isPressed) {
    if (trigger == Trigger::OnPress || (trigger == Trigger::OnPressTrue && isPressed) ||
        (trigger == Trigger::OnPressFalse && !isPressed))
        Play(isPressed);
}
// Unlike hover and press, the state decides only whether to play: the direction passed is true for
// gaining and losing selection alike.
void UIPlayTween::OnSelect(bool selected) {
    if (trigger == Trigger::OnSelect || (trigger == Trigger::OnSelectTrue && selected) ||
        (trigger == Trigger::OnSelectFalse && !selected))
        Play(true);
}
void UIPlayTween::OnEnable() {
    if (trigger == Trigger::OnActivate || trigger == Trigger::OnActivateTrue) Play(true);
}
void UIPlayTween::OnDisable() {
    if (trigger == Trigger::OnActivate || trigger == Trigger::OnActivateFalse) Play(false);
}
