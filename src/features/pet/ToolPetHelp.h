#pragma once
// The pet help tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolPetHelp : public engine::Behaviour, public PetHelpTipCalls {
public:
    // Shows the tip on tab tog, or hides it.
    void ShowPetHelp(bool show, int tog) override;

    bool shown = false;
    int tog = 0;
};
