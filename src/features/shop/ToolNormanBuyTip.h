#pragma once
// The quantity buy tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolNormanBuyTip : public engine::Behaviour, public TipShowDataCalls {
public:
    void Show(bool isShow, const void* info) override;

    bool shown = false;
};
