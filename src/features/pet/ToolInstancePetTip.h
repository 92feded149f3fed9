#pragma once
// The instance pet-help tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolInstancePetTip : public engine::Behaviour, public InstancePetTipCalls {
public:
    // Shows the tip (listing the pets when given), or hides it.
    void ShowPetHelp(bool show, const std::vector<int>* pets) override;

    // Slides the tip in (true: its slide tween played backwards) or out (forwards).
    void ShowOrHide(bool show);

    bool shown = false;
    // The tip stands slid in.
    bool slidIn = true;
    std::vector<int> pets;
};
