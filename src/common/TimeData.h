#pragma once
// A duration split into days, hours, minutes and seconds, counted down a second at a time
// and written as the panels show it; and a countdown read against the real-time clock.
#include <cstdint>
#include <string>

class TimeData {
public:
    TimeData() = default;
    explicit TimeData(int32_t seconds) { SetTime(seconds); }
    void SetTime(int32_t seconds);
    void MinusSec();
    int64_t ToSeconds() const;
    // digit 1: seconds only, 2: minutes, 3: hours, other: days; chinese: unit words.
    std::string ToFormatString(int digit, bool chinese, bool showzerounit) const;

    int32_t Day = 0, Hour = 0, Min = 0, Sec = 0;
};

class TimeCount {
public:
    explicit TimeCount(double leftTime);
    double GetLeftTime() const;

    double FirstRecordTime = 0;
    double LeftTime = 0;
};
