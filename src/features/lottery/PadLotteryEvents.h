#pragma once
// UI messages of the operator lottery panel, posted by the activity data object. LotteryRes
// carries the draw results (MsgOneParam<const LuckDrawList*>), ExchangeRes the exchanged offer
// (MsgOneParam<const Com::Message::LuckDrawExchangeMsg*>); the others carry nothing.
#include <cstdint>

#include "features/lottery/PadLotteryNormalEvents.h"

enum class PadLotteryEvents : uint16_t {
    Initial = 40333,
    LotteryRes = 40334,
    ExchangeRes = 40335,
    CheckCntAwdRes = 40336,
    MaxValue = 40337,
};
