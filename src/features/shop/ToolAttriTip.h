#pragma once
// The buy tip with the item's attributes. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolAttriTip : public engine::Behaviour, public AttriBuyTipCalls {
public:
    void Show(bool isShow, int itemID, bool isShop, std::function<void()> shopBuyCall) override;

    bool shown = false;
    int itemID = 0;
    bool isShop = false;
    std::vector<std::function<void()>> buyAction;
};
