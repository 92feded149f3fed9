#pragma once
// The wash state of one owned mount: level, experience, the wash slots and one wash's cost.
#include <cstdint>
#include <optional>
#include <vector>

#include "features/pet/WashAttData.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/pet_records.pb.h"

class BaseItemInfo;

class MountWashInfo {
public:
    int32_t WashLevel = 0;
    int32_t WashExp = 0;
    int32_t WashMaxExp = 0;
    int32_t Combpt = 0;
    int32_t WashedCombpt = 0;
    int32_t GroupId = 0;
    std::vector<WashAttData> WashAtts;
    std::optional<std::vector<Com::Message::recProValue>> RightAtts;
    // The shared cost lists of the item functions: read them before the next record is built.
    const std::vector<BagItemPtr>* CostItems = nullptr;
    const std::vector<BaseItemInfo*>* baseItemInfos = nullptr;
    int32_t CostMoney = 0;  // washing costs no money
};
