#pragma once
// UI messages of the rich-man panel. RefreshTog carries the shown-name state of the ranking whose
// hiding flag changed (MsgOneParam<bool>); the others carry nothing.
#include <cstdint>

enum class PadRichmanEvents : uint16_t {
    Initial = 40341,
    RefreshTog = 40342,
    CheckCntAwdRes = 40343,
    MaxValue = 40344,
};
