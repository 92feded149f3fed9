#pragma once
// The buff and idle pose a task puts on the player. Partial: the task code completes it.
#include <cstdint>

class PlotInfor {
public:
    PlotInfor() = default;
    PlotInfor(int32_t buffID, int32_t idleType) : BuffID(buffID), IdleType(idleType) {}

    int32_t BuffID = 0;
    int32_t IdleType = 0;
};
