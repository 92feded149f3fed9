#pragma once
// UI messages of the firework panel. BuyRes carries the items a purchase gave
// (MsgOneParam<std::vector<BagItemPtr>>); ExchangeRes carries nothing. The ids are shared with
// another panel's enumeration, so a message without the expected payload is ignored.
#include <cstdint>

enum class PadFireworkEvents : uint16_t {
    Initial = 40359,
    BuyRes = 40360,
    ExchangeRes = 40361,
    MaxValue = 40362,
};
