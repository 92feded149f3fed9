#pragma once
// The item source-link tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolLinkFuncTips : public engine::Behaviour, public LinkFuncTipCalls {
public:
    void Show(bool isShow, int itemId) override;

    bool shown = false;
    int itemId = 0;
};
