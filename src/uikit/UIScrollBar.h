#pragma once
// A progress bar whose foreground is a thumb of `barSize` of the track, moved by the value.
#include "uikit/UIEventReceiver.h"
#include "uikit/UIProgressBar.h"

class UIScrollBar : public UIProgressBar, public UIEventReceiver {
public:
    float barSize() const { return mSize; }
    void SetBarSize(float s);
    void ForceUpdate() override;
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;

    float mSize = 1;
};
