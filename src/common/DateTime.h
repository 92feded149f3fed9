#pragma once
// A wall-clock date and time without a zone, in milliseconds from 1970-01-01 00:00 of that
// wall clock; conversions from server time (UTC milliseconds) to the device's local zone and
// to the fixed UTC+8 zone the game's server dates use; the game's date format patterns.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "hotfix/Hook.h"

namespace common {

class DateTime {
public:
    static constexpr int64_t kMsPerDay = 86400000LL;
    static constexpr int kUtc8OffsetSeconds = 8 * 3600;

    constexpr DateTime() = default;
    explicit constexpr DateTime(int64_t wallMillis) : ms_(wallMillis) {}

    // A calendar date (year 1 to 9999); nothing for a date that does not exist.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int millisecond = 0);
    // The wall clock of the device's zone (engine clock) at a UTC instant.
    static DateTime LocalFromUtcMillis(int64_t utcMillis);
    // The wall clock of UTC+8 at a UTC instant, whatever the device's zone.
    static DateTime Utc8FromUtcMillis(int64_t utcMillis);
    static DateTime UtcFromUtcMillis(int64_t utcMillis) {
        CORV_HOTFIX_HOOK(DateTime, "__DateTime__UtcFromUtcMillis_Int64_DateTime__Delegate", nullptr, utcMillis);
        return DateTime(utcMillis);
    }
    static DateTime LocalNow();

    constexpr int64_t WallMillis() const { return ms_; }
    // UTC instant of this wall time read in the device's zone.
    int64_t LocalToUtcMillis() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfWeek() const;  // 0 Sunday .. 6 Saturday
    int DayOfYear() const;
    DateTime Date() const;  // midnight of the same day

    DateTime AddMilliseconds(int64_t ms) const {
        CORV_HOTFIX_HOOK(DateTime, "__DateTime__AddMilliseconds_Int64_DateTime__Delegate", this, ms);
        return DateTime(ms_ + ms);
    }
    DateTime AddSeconds(double s) const;
    DateTime AddDays(int days) const {
        CORV_HOTFIX_HOOK(DateTime, "__DateTime__AddDays_Int32_DateTime__Delegate", this, days);
        return DateTime(ms_ + int64_t(days) * kMsPerDay);
    }

    // Custom date patterns: yyyy yy MM M dd d HH H hh h mm m ss s fff ff f tt, 'quoted', \x.
    std::string Format(std::string_view pattern) const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ms_ == b.ms_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ms_ <=> b.ms_; }
    friend constexpr int64_t operator-(DateTime a, DateTime b) { return a.ms_ - b.ms_; }

private:
    struct Civil {
        int y, m, d, hh, mm, ss, ms;
    };
    Civil Split() const;
    int64_t ms_ = 0;
};

}  // namespace common
