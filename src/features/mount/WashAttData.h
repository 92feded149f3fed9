#pragma once
// One wash slot of a mount as the wash page shows it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "items/BaseItemInfo.h"

class WashAttData {
public:
    bool IsAcitve = false;
    // What opening the slot costs; absent when its row has no cost.
    std::optional<std::vector<std::unique_ptr<BaseItemInfo>>> NeedItem;
    int32_t AttInt = 0;
    float AttValue = 0;
    int32_t QualIndex = 0;
    std::string OpenStr;
    bool CanActive = false;
    int32_t Id = 0;
};
