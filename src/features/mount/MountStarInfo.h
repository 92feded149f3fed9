#pragma once
// The star state of one mount: its current and next star level and what the next one costs.
#include <cstdint>
#include <optional>
#include <vector>

#include "items/BagItemPtr.h"
#include "ui/UIUtility.h"

class BaseItemInfo;

class MountStarInfo {
public:
    int32_t StarLevel = 0;
    int32_t MaxStarLevel = 0;
    bool IsActive = false;
    bool IsMax = false;
    std::optional<UIUtility::AttMap> Atts;      // with zeros for keys only the next level has
    std::optional<UIUtility::AttMap> NextAtts;
    std::optional<UIUtility::AttMap> NextAtts2; // the next level's gain per key
    int32_t CostMoney = 0;
    // The shared cost lists of the item functions: read them before the next record is built.
    const std::vector<BagItemPtr>* CostItems = nullptr;
    const std::vector<BaseItemInfo*>* baseItemInfos = nullptr;
};
