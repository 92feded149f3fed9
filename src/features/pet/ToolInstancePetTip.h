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

    bool shown = false;
    std::vector<int> pets;
};
