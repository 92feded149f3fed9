#pragma once
// The item record of one reward entry, as the bag and reward displays show it. A new record
// has every field 0 or false.
#include <cstdint>

struct ItemInfoData {
    // Values of the reward-kind enumeration that reward entries produce.
    static constexpr int32_t kTypeItem = 6;
    static constexpr int32_t kTypeTitle = 17;

    int32_t Id = 0;
    int32_t Type = 0;
    int32_t Num = 0;
    bool IsBnd = false;
    int32_t AttributeId = 0;
    int32_t Tiem = 0;  // duration of a title
};
