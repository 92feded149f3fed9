#pragma once
// The VIP buy-count tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"
#include "ui/widgets/ShowVipBuyData.h"

class ToolShowVipBuyNum : public engine::Behaviour, public VipBuyNumTipCalls {
public:
    // Shows or hides the tip; with data keeps what is bought, its price and counts and the
    // confirm and cancel actions of its buttons.
    void Show(bool isShow, const ShowVipBuyData* data, bool showlot) override;

    bool shown = false;
    ShowVipBuyData data;
    bool showlot = false;
};
