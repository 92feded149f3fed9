#pragma once
// UI message ids of the G-hua panel. The forging replies post three of them (their numbers also
// live in the forging layer's PadGhuaForgeEvents, which must stay equal to these).
#include <cstdint>

enum class PadGhuaEvents : uint16_t {
    Initial = 39775,
    UpdateNewPro = 39776,
    OpenSubPanel = 39777,
    SetHuanCaiData = 39778,
    SetEquipGhua = 39779,
    MaxValue = 39789,
};
