#pragma once
// UI messages of the lucky-bag panel; none carries a payload. The panel registers for every id
// from Initial to MaxValue.
#include <cstdint>

enum class PadLuckyBagEvents : uint16_t {
    Initial = 40185,
    UpdateState = 40186,  // a discount was drawn
    ClosePanel = 40187,   // the bag was bought
    MaxValue = 40192,
};
