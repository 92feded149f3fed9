#pragma once
// A value 0..1 shown by the width or height of its foreground widget (or the fill of a filled
// sprite), optionally in steps; told changes go to onChange with UIProgressBar::current set.
#include <vector>

#include "uikit/EventDelegate.h"
#include "uikit/UIEventReceiver.h"
#include "uikit/UIWidgetContainer.h"

class UIWidget;

class UIProgressBar : public UIWidgetContainer {
public:
    enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    static UIProgressBar* current;

    engine::Ref<UIWidget> foregroundWidget;
    engine::Ref<UIWidget> backgroundWidget;
    engine::Ref<engine::Transform> thumb;
    FillDirection fillDirection = FillDirection::LeftToRight;
    int numberOfSteps = 0;
    std::vector<EventDelegate> onChange;
    // Told when a drag on the bar ends (scroll bars and sliders).
    std::vector<EventDelegate> onDragFinished;

    float value() const;
    void SetValue(float v);
    // Sets without telling onChange.
    void SetValueSilently(float v);
    float alpha() const;
    void SetAlpha(float a);
    bool isHorizontal() const {
        return fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
    }
    bool isInverted() const {
        return fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    }
    // Applies the value to the widgets.
    virtual void ForceUpdate();
    // Value at a screen point over the bar.
    float ScreenToValue(engine::Vector2 screenPos) const;

    void Start() override;
    std::string DumpDetails() const;

    float mValue = 1;

protected:
    virtual void OnValueChanged() {}
    void Notify();

private:
    int foregroundFull_ = -1;
};
