/*
 * Turns reward texts into items and numbers, and hands item lists to the shared reward tip. The
 * readers answer bad text with null, none or 0, so callers need no error path of their own.
 */
#include "features/activity/BackStageAppParts.h"

#include <charconv>

#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolShowRewardTip.h"

namespace backstage {

void ShowReward(const std::vector<BagItemPtr>& items) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolShowReward) return;
    // The tip keeps the list it shows, as its own one-item form does.
    ToolShowRewardTip& tip = *tips->ToolShowReward;
    // Shown from the tip's own copy, so the caller's list may go away while the tip is up.
    tip.reward = items;
    tip.ShowRewardTip(tip.reward, nullptr, false);
}

BagItemPtr SingleItem(std::string_view reward) {
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    return items.size() == 1 ? items.front() : nullptr;
}

BagItemPtr FirstItem(std::string_view reward) {
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    return items.empty() ? nullptr : items.front();
}

std::optional<int> TryInt(std::string_view text) {
    int v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The end check refuses trailing characters: "12" gives 12, "12a" gives none, and a number too
    // big for int fails through ec.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

int ToInt(std::string_view text) { return TryInt(text).value_or(0); }

}  // namespace backstage
