#pragma once
// The shapes the pet records share: attribute maps in insertion order and item lists in which a
// slot stays empty for a cost group that does not hold an (item id, count) pair. The item record
// is complete here, so that every holder of a record can make and drop it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/OrderedMap.h"
#include "items/BaseItemInfo.h"

namespace pet {
// Attribute id to value.
using AttMap = common::OrderedMap<int32_t, float>;
// An item list; absent where the config has no text for it.
using ItemList = std::optional<std::vector<std::unique_ptr<BaseItemInfo>>>;
}  // namespace pet
