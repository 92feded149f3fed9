#pragma once
// The PK-mode switch. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolChangePK : public engine::Behaviour, public ChangePkTipCalls {
public:
    // Hides, or shows the switch with the toggle "Toggle<N>" checked whose N is the role's PK mode.
    void showPad(bool isShow) override;

    bool shown = false;
};
