#pragma once
// An on/off control. Toggles of one non-zero group are exclusive: switching one on switches
// the others off. Changes run onChange with UIToggle::current set (unless set silently, or
// switched off from inside another toggle's onChange: the outer handler acts for the change).
// Before its first frame a toggle only records the value as its start state.
#include <functional>
#include <vector>

#include "uikit/EventDelegate.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UIWidgetContainer.h"

class UIWidget;

class UIToggle : public UIWidgetContainer, public UIEventReceiver {
public:
    static UIToggle* current;
    // Every enabled toggle, in enabling order.
    static std::vector<engine::Ref<UIToggle>> list();
    // The toggle of the group that is on (none when none is).
    static engine::Ref<UIToggle> GetActiveToggle(int group);

    int group = 0;
    engine::Ref<UIWidget> activeSprite;
    bool startsActive = false;
    bool instantTween = false;
    bool optionCanBeNone = false;
    std::vector<EventDelegate> onChange;
    // Asked before a change; false keeps the old value.
    std::function<bool(bool)> validator;

    bool value() const { return started_ ? isActive_ : startsActive; }
    void SetValue(bool v) { Set(v, true); }
    bool isColliderEnabled() const;
    // Sets the value, telling onChange when notify.
    void Set(bool state, bool notify = true);

    void OnClick() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    std::string DumpDetails() const;

private:
    bool isActive_ = true;
    bool started_ = false;
};
