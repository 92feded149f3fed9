#pragma once
// One attribute row of a wash page: opened or not, what opening it costs, the attribute it
// holds and why it cannot be opened yet. The pet and the mount wash pages both show these.
#include <cstdint>
#include <string>
#include <vector>

#include "items/BaseItemInfo.h"

class WashAttData {
public:
    bool IsAcitve = false;
    std::vector<BaseItemInfo> NeedItem;  // the opening item first
    int32_t AttInt = 0;                                    // 0: no attribute
    float AttValue = 0;
    int32_t QualIndex = 0;  // negative: no quality
    std::string OpenStr;
    bool CanActive = false;
    int32_t Id = 0;
};
