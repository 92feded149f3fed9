#pragma once
// The item-use tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolUseItem : public engine::Behaviour, public UseItemTipCalls {
public:
    void Show(BagItemPtr bi, bool isShow, int useType) override;

    bool shown = false;
    BagItemPtr item = nullptr;
    int useType = 0;
};
