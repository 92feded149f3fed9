#pragma once
// The item tip. Partial: the item feature completes its tables and buttons; so far it keeps the
// item (and the worn one to compare) and shows or hides its node.
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

struct T_base_item;

// The two layouts of the item tip.
enum class ShowTipsType { Item = 0, Equip = 1 };

class UILabel;

class UIToolTipBase : public engine::Behaviour, public ItemTipCalls {
public:
    void Show(BagItemPtr bi, bool isShow, bool isShowBtn) override;
    void ShowCompareItem(BagItemPtr item, BagItemPtr myItem) override;
    // Colours a strengthen-level label by level band (text and outline); nothing without a label.
    static void SetStrongerLevelColor(UILabel* label, int32_t level);

    // Equipment (item types 6000, 750 and 11000) shows the equipment layout, except the
    // fishing rods of YuGanList; every other row and a missing one the item layout.
    static ShowTipsType CheckShowType(const T_base_item* row);
    static const std::vector<int> YuGanList;

    BagItemPtr item = nullptr;
    BagItemPtr compared = nullptr;
    bool showButtons = false;
};
