/*
 * Splits a number of seconds into day, hour, minute and second fields, counts them down by
 * borrowing, and writes them as text from the seconds leftwards. TimeCount needs no ticking: it
 * notes the clock when made and works out the remainder on each read.
 */
#include "common/TimeData.h"

#include "hotfix/Hook.h"

#include "common/GameTexts.h"
#include "common/WrapInt.h"
#include "engine/Clock.h"

namespace {

// Pads 0 to 9 only; 100 stays "100" and negative values get no padding.
std::string TwoDigits(int64_t v) {
    if (v == 0) return "00";
    if (v >= 1 && v <= 9) return "0" + std::to_string(v);
    return std::to_string(v);
}

}  // namespace

// 93784 gives 1 day, 2 hours, 3 minutes and 4 seconds. Division truncates towards zero, so a
// negative input gives fields that are zero or negative.
void TimeData::SetTime(int32_t seconds) {
    CORV_HOTFIX_HOOK(void, "__TimeData__SetTime_Int32_Void__Delegate", this, seconds);
    Day = seconds / 86400;
    Hour = seconds % 86400 / 3600;
    Min = seconds % 3600 / 60;
    Sec = seconds % 60;
}

void TimeData::MinusSec() {
    CORV_HOTFIX_HOOK(void, "__TimeData__MinusSec_Void__Delegate", this);
    if (Day == 0 && Hour == 0 && Min == 0 && Sec == 0) return;
    if (Sec > 0) {
        --Sec;
    } else if (Min > 0) {
        --Min;
        Sec = 59;
    } else if (Hour >= 1) {
        --Hour;
        Min = Sec = 59;
    } else if (Day >= 1) {
        // 1 day exactly becomes 23:59:59 with no days.
        --Day;
        Hour = 23;
        Min = Sec = 59;
    } else {
        // Reached when no field can be lowered but one is negative; the count then ends at zero.
        Day = Hour = Min = Sec = 0;
    }
}

int64_t TimeData::ToSeconds() const {
    CORV_HOTFIX_HOOK(int64_t, "__TimeData__ToSeconds_Int64__Delegate", this);
    using common::WrapInt;
    return WrapInt::Add(WrapInt::Add(WrapInt::Mul(Day, 86400), WrapInt::Mul(Hour, 3600)),
                        WrapInt::Add(WrapInt::Mul(Min, 60), Sec));
}

std::string TimeData::ToFormatString(int digit, bool chinese, bool showzerounit) const {
    CORV_HOTFIX_HOOK(std::string, "__TimeData__ToFormatString_Int32_Boolean_Boolean_String__Delegate", this, digit, chinese, showzerounit);
    auto word = [](const char* key) { return common::GameTexts::Language("common", key); };
    int64_t s = Sec;
    // The largest unit shown absorbs those above it. For 1 day 2:03:04, digit 2 gives "1563:04"
    // and digit 3 "26:03:04". Widening to int64_t first keeps the products from overflowing.
    if (digit == 1) s += int64_t(Min) * 60 + int64_t(Hour) * 3600 + int64_t(Day) * 86400;
    std::string text = TwoDigits(s);
    auto prefix = [&](int64_t v, const char* unitKey) {
        std::string unit = chinese ? word(unitKey) : std::string(":");
        if (v != 0) text = TwoDigits(v) + unit + text;
        else if (showzerounit) text = "00" + unit + text;
    };
    if (digit != 1) prefix(Min + (digit == 2 ? int64_t(Hour) * 60 + int64_t(Day) * 1440 : 0), "Min");
    if (digit != 1 && digit != 2) prefix(Hour + (digit == 3 ? int64_t(Day) * 24 : 0), "Hour");
    if (digit != 1 && digit != 2 && digit != 3) prefix(Day, "Day");
    if (chinese) text += word("Second");
    return text;
}

TimeCount::TimeCount(double leftTime) : FirstRecordTime(engine::Time().RealNow()), LeftTime(leftTime) {}

double TimeCount::GetLeftTime() const {
    CORV_HOTFIX_HOOK(double, "__TimeCount__GetLeftTime_Double__Delegate", this);
    double left = LeftTime - (engine::Time().RealNow() - FirstRecordTime);
    // Once the time has run out the result stays 0 instead of going negative.
    return left <= 0 ? 0 : left;
}
