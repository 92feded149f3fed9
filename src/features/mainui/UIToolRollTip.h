#pragma once
// The rolling notice line: a message taken a number of times. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolRollTip : public engine::Behaviour, public RollTipCalls {
public:
    void Show(const std::string& msg, int times, const std::string& sender) override;

    bool shown = false;
    std::vector<std::string> queued;
    std::string sender;
};
