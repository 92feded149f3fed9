#pragma once
// What the operator activities' appliers share: the reward popup and the reading of reward texts.
#include <optional>
#include <string_view>
#include <vector>

#include "items/BagItemPtr.h"

namespace backstage {
// Shows items with the reward tip (no count list, not as bag items); nothing without a tip manager.
void ShowReward(const std::vector<BagItemPtr>& items);
// The one item of a reward text; null when it gives none or several.
BagItemPtr SingleItem(std::string_view reward);
// The first item of a reward text; null when it gives none.
BagItemPtr FirstItem(std::string_view reward);
// A decimal integer, or none when the text is not one.
std::optional<int> TryInt(std::string_view text);
// A decimal integer, 0 when the text is not one.
int ToInt(std::string_view text);
}  // namespace backstage
