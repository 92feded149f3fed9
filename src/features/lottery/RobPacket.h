#pragma once
// The red-packet grab tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class RobPacket : public engine::Behaviour, public TipShowIdCalls {
public:
    // Shows (type 0 waiting, 1 opened) or hides the tip.
    void Show(bool show, int type) override;

    bool shown = false;
    int type = 0;
};
