#pragma once
// Plays the tweens of one group on a target object (and its children when includeChildren),
// forward, in reverse or toggled, on a trigger of its own object (a click by default) or by
// Play. When every tween it started has finished, onFinished runs with UIPlayTween::current
// set, and the target may be deactivated.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UITweener.h"

class UIPlayTween : public engine::Behaviour, public UIEventReceiver {
public:
    enum class Trigger { OnClick = 0, OnHover = 1, OnPress = 2, OnHoverTrue = 3, OnHoverFalse = 4, OnPressTrue = 5,
                         OnPressFalse = 6, OnActivate = 7, OnActivateTrue = 8, OnActivateFalse = 9,
                         OnDoubleClick = 10, OnSelect = 11, OnSelectTrue = 12, OnSelectFalse = 13, Manual = 14 };
    enum class EnableCondition { DoNothing = 0, EnableThenPlay = 1, IgnoreDisabledState = 2 };
    enum class DisableCondition { DisableAfterReverse = -1, DoNotDisable = 0, DisableAfterForward = 1 };

    static UIPlayTween* current;

    engine::Ref<engine::GameObject> tweenTarget;  // none: its own object
    int tweenGroup = 0;
    Trigger trigger = Trigger::OnClick;
    UITweener::Direction playDirection = UITweener::Direction::Forward;
    bool resetOnPlay = false;
    bool resetIfDisabled = false;
    EnableCondition ifDisabledOnPlay = EnableCondition::DoNothing;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    bool includeChildren = false;
    std::vector<EventDelegate> onFinished;

    // Plays the group: forward true follows playDirection, false plays it the other way.
    void Play(bool forward = true);
    // Tweens started by the last Play that have not finished yet.
    int activeTweens() const { return active_; }

    void OnClick() override;
    void OnDoubleClick() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isPressed) override;
    void OnSelect(bool selected) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void TweenFinished();
    int active_ = 0;
    bool lastForward_ = true;
};
