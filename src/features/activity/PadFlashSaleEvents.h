#pragma once
// UI messages of the flash-sale panel; none carries a payload.
#include <cstdint>

enum class PadFlashSaleEvents : uint16_t {
    Initial = 40406,
    UpdateFlashSaleState = 40407,
    MaxValue = 40408,
};
