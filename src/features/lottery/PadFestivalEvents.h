#pragma once
// UI messages of the festival panel: each names the page whose list changed; CheckRed carries the
// app id of a granted claim (MsgOneParam<int32_t>). None else carries a payload.
#include <cstdint>

enum class PadFestivalEvents : uint16_t {
    Initial = 40384,
    UpdateLoginAwdState = 40385,
    UpdateTotalRechargeState = 40386,
    UpdateActiveTargetState = 40387,
    UpdateActivePointState = 40388,
    UpdateContinuousRechargeState = 40389,
    UpdateTotalConsumeState = 40390,
    UpdateCommonComposeState = 40391,
    CheckRed = 40392,
    MaxValue = 40393,
};
