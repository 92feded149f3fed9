#pragma once
// The daily-charge offer. Partial: its end (the main screen's entry shows while it is 0 or
// later); the recharge feature completes it.
#include <cstdint>
#include <string>
#include <vector>

class Pad_DailyChargeData {
public:
    static Pad_DailyChargeData& Instance() {
        static Pad_DailyChargeData data;
        return data;
    }
    // Server seconds of the offer's end; -1 while no offer runs.
    int64_t EndTime = -1;
    int64_t GetEndTime() const { return EndTime; }
    // The daily recharge's numbered properties.
    int32_t dailyLevel = 0, weekLevel = 0, payDays = 0;
    std::vector<int32_t> receiveState;
    void UpdateDailyLevel(int32_t value) { dailyLevel = value; }
    void UpdateWeekLevel(int32_t value) { weekLevel = value; }
    // Stores the paid days and asks the main screen to check its red dots.
    void UpdatePayDays(int32_t value);
    void UpdateReceiveState(const std::string& value);
};
