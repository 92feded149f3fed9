#pragma once
// The tip of the ways to become stronger. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolStrongTip : public engine::Behaviour, public StrongTipCalls {
public:
    void ShowStrongTip(bool isShow) override;

    bool shown = false;
};
