#pragma once
// The UI messages of the tail panel: the tail data posts the refreshes, the panel listens to
// every value from Initial to MaxValue while it is enabled.
#include <cstdint>

enum class PadTailEvents : uint16_t {
    Initial = 40262,
    UpdateData = 40263,
    CheckTogRed = 40264,
    UpdateFiveProData = 40265,
    UpdateUpProData = 40266,
    EnchantResult = 40267,  // carries a bool: the enchant step changed
    MaxValue = 40272,
};
