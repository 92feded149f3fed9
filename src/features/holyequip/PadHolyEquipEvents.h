#pragma once
// UI message ids of the holy-equipment panel and its pop-ups. Kept beside the data object so the
// data, the bag and the panel above share one source of the numbers.
#include <cstdint>

enum class PadHolyEquipEvents : uint16_t {
    Initial = 40394,
    UpdateEquipCost = 40395,  // the shop logged a purchase
    UpdateEquipData = 40396,  // a piece's level, stars or enchant values changed
    UpdateEquipBag = 40397,   // a record of backpack location 9 changed
    CheckRed = 40398,
    MaxValue = 40399,
};
