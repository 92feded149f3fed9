#pragma once
// The right-bottom quick-use tip with its list of items worth using. Partial: the item feature
// completes its showing routine; so far it shows the first entry or hides when the list is empty.
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolRightBottonTip : public engine::Behaviour, public RightBottonTipCalls {
public:
    void SetShowData() override;
    std::vector<BagItemPtr>& ItemList() override { return ItemList_; }

    // The item shown now (the list's first), or none.
    BagItemPtr current = nullptr;

private:
    std::vector<BagItemPtr> ItemList_;
};
