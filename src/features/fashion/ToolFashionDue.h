#pragma once
// The fashion expiry tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolFashionDue : public engine::Behaviour, public FashionDueTipCalls {
public:
    // Without show closes the tip; with it lists the expired fashions and shows the tip (its
    // other part hidden when onlyModel).
    void ShowFahison(bool show, const std::vector<int>* fashionIds, bool onlyModel) override;

    bool shown = false;
    std::vector<int> fashionIds;
    bool onlyModel = false;
};
