#pragma once
// The power-saving overlay. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

class UILabel;

class UIToolSavingPower : public engine::Behaviour, public SavingPowerTipCalls {
public:
    // With isShow the label shows the power-saving text (or nothing without showText); then the
    // overlay is shown or hidden.
    void ShowOrHide(bool isShow, bool showText) override;

    engine::Ref<UILabel> savingPowerLabel;
    bool shown = false;
};
