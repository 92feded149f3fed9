#pragma once
// The daily-charge offer. Partial: its end (the main screen's entry shows while it is 0 or
// later); the recharge feature completes it.
#include <cstdint>

class Pad_DailyChargeData {
public:
    static Pad_DailyChargeData& Instance() {
        static Pad_DailyChargeData data;
        return data;
    }
    // Server seconds of the offer's end; -1 while no offer runs.
    int64_t EndTime = -1;
    int64_t GetEndTime() const { return EndTime; }
};
