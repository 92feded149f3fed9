#pragma once
// An item's additional attribute (an item's addition_att, copied with the item's record).
#include <cstdint>

struct AdditionAttInfo {
    uint32_t att_id = 0;
    uint32_t att_lvl = 0;
};
