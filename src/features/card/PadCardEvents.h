#pragma once
// UI messages of the card panel. ShowCard carries the card id (MsgOneParam<int32_t>); the others
// carry nothing. The panel registers for every id from Initial to MaxValue.
#include <cstdint>

enum class PadCardEvents : uint16_t {
    Initial = 40252,
    UpdateTogData = 40253,
    UpdateTogRed = 40254,
    ShowCard = 40255,
    UpdateAbilityData = 40256,
    MaxValue = 40261,
};
