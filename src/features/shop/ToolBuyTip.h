#pragma once
// The buy tip of one item, as a shop item or not. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolBuyTip : public engine::Behaviour, public BuyTipCalls {
public:
    void Show(bool isShow, int itemID, bool isShop) override;
    void ShowMarryShop(bool isShow, const T_base_marry_shop* marryShop) override;

    bool shown = false;
    int itemID = 0;
    bool isShop = false;
    // The marriage-shop row shown last (none for a plain item).
    const T_base_marry_shop* marryShop = nullptr;
};
