#pragma once
// The UI messages of the task panel (the task data posts the refreshes).
#include <cstdint>

enum class PadTaskEvents : uint16_t {
    Initial = 39267,
    UpdateData = 39268,
    UpdateDailyData = 39269,
    SetCurrentToggle = 39270,
    OpenTalkEntrust = 39271,
    RefreshEntrustData = 39272,
    MaxValue = 39282,
};
