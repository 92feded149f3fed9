#pragma once
// A progress bar the player sets by pressing and dragging on it.
#include "uikit/UIEventReceiver.h"
#include "uikit/UIProgressBar.h"

class UISlider : public UIProgressBar, public UIEventReceiver {
public:
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vector2 delta) override;
};
