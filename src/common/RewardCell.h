#pragma once
// What the reward grids of UtilityTools need of an item cell and of the bag. The item cell
// and the bag live in the bag feature above this layer: the cell component also derives from
// RewardCell, and start-up installs the item maker and the counts through SetServices.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include "hotfix/Hook.h"

class BagItem;

// One reward entry made into an item.
struct RewardItem {
    int32_t id = 0;
    int64_t count = 0;
    bool currency = false;    // kind "0": a special currency
    bool quickToBuy = false;  // position type QuickToBuy (16), kept by the item-list grids
    // The whole item, when there is one (made from the entry, or the list's own item): the cell
    // shows a copy of it, with its bound mark, stars, gem level and effects.
    std::shared_ptr<const BagItem> item;
};

class RewardCell {
public:
    virtual ~RewardCell() = default;
    // Puts the item in the cell without its actions, position type Other (5) unless the item
    // is a quick-buy item.
    virtual void ShowRewardItem(const RewardItem& item) = 0;
    virtual void SetClickAction(std::function<void(RewardCell&)> action) {
        CORV_HOTFIX_HOOK(void, "__RewardCell__SetClickAction_Action_Void__Delegate", this, action);
        (void)action;
    }
    virtual void SetNumText(const std::string& text) = 0;
    // None hides the text.
    virtual void SetNameText(const std::optional<std::string>& text) = 0;
    virtual void SetOwnedText(const std::optional<std::string>& text) = 0;

    struct Services {
        // ClanData.GetBagItem: the fields of one entry made into an item, or none.
        std::function<std::optional<RewardItem>(const std::vector<std::string>& fields, bool needsex)> makeItem;
        // BagPacks.GetItemCount.
        std::function<int64_t(int32_t itemId)> bagCount;
        // UIUtility.GetSuitBagItemNum; the plain number until installed.
        std::function<std::string(int64_t)> shortNum;
    };
    static void SetServices(Services s);
    static const Services& services();
};
