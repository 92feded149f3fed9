#pragma once
// The rank stage display. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolShowRank : public engine::Behaviour, public TipShowIdCalls {
public:
    void Show(bool isShow, int rankID) override;

    bool shown = false;
    int rankID = 0;
};
