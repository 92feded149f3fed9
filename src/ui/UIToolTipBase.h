#pragma once
// The item tip. Partial: the item feature completes its tables and buttons; so far it keeps the
// item (and the worn one to compare) and shows or hides its node.
#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolTipBase : public engine::Behaviour, public ItemTipCalls {
public:
    void Show(BagItem* bi, bool isShow, bool isShowBtn) override;
    void ShowCompareItem(BagItem* item, BagItem* myItem) override;

    BagItem* item = nullptr;
    BagItem* compared = nullptr;
    bool showButtons = false;
};
