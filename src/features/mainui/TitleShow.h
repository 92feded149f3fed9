#pragma once
// The title display of the main screen: the bar with the money over feature panels. So far:
// what the UI manager switches (its right-hand background and its alpha).
#include "engine/object/Behaviour.h"
#include "ui/FeaturePadCalls.h"

class TitleShow : public engine::Behaviour, public TitleShowCalls {
public:
    // Shows or hides the right-hand background ("RightBg").
    void ShowTitleMainGUI(bool isShow) override;
    // Panel alpha 1 or 0.
    void ChangeAlpha(bool isShow) override;
};
