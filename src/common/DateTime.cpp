/*
 * Turns wall-clock milliseconds into calendar fields and back, and into text by a pattern. Both
 * directions go through a count of days from 1970-01-01: FromCivil checks the fields and builds
 * the count, while Split floors the milliseconds to a day, hands it to CivilFromDays and takes the
 * time from the remainder. The getters from Year to Millisecond, and Format, work on a Split made
 * afresh at each call. Zones are only offsets added or removed in the conversions; the stored
 * value does not know its zone.
 */
#include "common/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Clock.h"
#include "hotfix/Hook.h"

namespace common {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
constexpr int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // The year is taken to start in March, so the leap day falls at its end and needs no case of
    // its own; January and February belong to the year before.
    y -= m <= 2;
    // An era is 400 years, or 146097 days. The shift by 399 makes the division round down for a
    // negative y, which keeps yoe in 0 to 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    // Days since 1 March. The 153 / 5 formula gives the days before a month: 31 for April (index
    // 1), 306 for January (index 10).
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 days lie between 0000-03-01 and 1970-01-01. For 1970-01-01 itself: 4 * 146097 +
    // 135080 - 719468 = 0.
    return era * 146097 + int64_t(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    // Takes out the leap days so that 365 divides evenly into years: doe 135080 gives (135080 - 92
    // + 3 - 0) / 365 = 369.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t yy = int64_t(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so their calendar year is one higher.
    y = int(yy + (m <= 2));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// m must be 1 to 12, since it picks the table entry.
int DaysInMonth(int y, int m) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && IsLeap(y)) ? 29 : kDays[m - 1];
}

// Rounds down where plain division rounds towards zero, so that a time before 1970 lands in its
// own day: -1 ms is day -1, not day 0.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

std::string Pad(int v, int width) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, v);
    return buf;
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
    CORV_HOTFIX_HOOK(std::optional<DateTime>,
                     "__DateTime__FromCivil_Int32_Int32_Int32_Int32_Int32_Int32_Int32_DateTime__Delegate", nullptr,
                     year, month, day, hour, minute, second, millisecond);
    // The month test must stay before DaysInMonth, which relies on it. Hour 24, second 60 and 29
    // February of a common year are refused.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        return std::nullopt;
    int64_t days = DaysFromCivil(year, unsigned(month), unsigned(day));
    return DateTime(days * kMsPerDay + ((int64_t(hour) * 60 + minute) * 60 + second) * 1000 + millisecond);
}

DateTime DateTime::LocalFromUtcMillis(int64_t utcMillis) {
    CORV_HOTFIX_HOOK(DateTime, "__DateTime__LocalFromUtcMillis_Int64_DateTime__Delegate", nullptr, utcMillis);
    return DateTime(utcMillis + int64_t(engine::Time().TimeZoneOffsetSeconds()) * 1000);
}

DateTime DateTime::Utc8FromUtcMillis(int64_t utcMillis) {
    CORV_HOTFIX_HOOK(DateTime, "__DateTime__Utc8FromUtcMillis_Int64_DateTime__Delegate", nullptr, utcMillis);
    return DateTime(utcMillis + kUtc8OffsetSeconds * 1000LL);
}

DateTime DateTime::LocalNow() {
    CORV_HOTFIX_HOOK(DateTime, "__DateTime__LocalNow_DateTime__Delegate", nullptr);
    return DateTime(engine::Time().WallLocalMillis());
}

int64_t DateTime::LocalToUtcMillis() const {
    CORV_HOTFIX_HOOK(int64_t, "__DateTime__LocalToUtcMillis_Int64__Delegate", this);
    // Undoes LocalFromUtcMillis as long as the clock reports the same offset at both calls.
    return ms_ - int64_t(engine::Time().TimeZoneOffsetSeconds()) * 1000;
}

DateTime::Civil DateTime::Split() const {
    CORV_HOTFIX_HOOK(DateTime::Civil, "__DateTime__Split_Civil__Delegate", this);
    Civil c{};
    int64_t days = FloorDiv(ms_, kMsPerDay);
    // With the floored day, rest is 0 to 86399999 and no time field is negative: -1 ms splits into
    // 1969-12-31 23:59:59.999.
    int64_t rest = ms_ - days * kMsPerDay;
    CivilFromDays(days, c.y, c.m, c.d);
    c.hh = int(rest / 3600000);
    c.mm = int(rest / 60000 % 60);
    c.ss = int(rest / 1000 % 60);
    c.ms = int(rest % 1000);
    return c;
}

int DateTime::Year() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__Year_Int32__Delegate", this);
    return Split().y;
}
int DateTime::Month() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__Month_Int32__Delegate", this);
    return Split().m;
}
int DateTime::Day() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__Day_Int32__Delegate", this);
    return Split().d;
}
int DateTime::Hour() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__Hour_Int32__Delegate", this);
    return Split().hh;
}
int DateTime::Minute() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__Minute_Int32__Delegate", this);
    return Split().mm;
}
int DateTime::Second() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__Second_Int32__Delegate", this);
    return Split().ss;
}
int DateTime::Millisecond() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__Millisecond_Int32__Delegate", this);
    return Split().ms;
}

int DateTime::DayOfWeek() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__DayOfWeek_Int32__Delegate", this);
    int64_t days = FloorDiv(ms_, kMsPerDay);
    // The + 7 lifts the negative remainder of days before 1970: day -1 gives (-1 + 7 + 4) % 7 = 3,
    // a Wednesday.
    return int(((days % 7) + 7 + 4) % 7);  // 1970-01-01 was a Thursday
}

int DateTime::DayOfYear() const {
    CORV_HOTFIX_HOOK(int, "__DateTime__DayOfYear_Int32__Delegate", this);
    Civil c = Split();
    // 1 January is day 1; 1 March is day 61 in a leap year and 60 in others.
    return int(DaysFromCivil(c.y, unsigned(c.m), unsigned(c.d)) - DaysFromCivil(c.y, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    CORV_HOTFIX_HOOK(DateTime, "__DateTime__Date_DateTime__Delegate", this);
    return DateTime(FloorDiv(ms_, kMsPerDay) * kMsPerDay);
}

DateTime DateTime::AddSeconds(double s) const {
    CORV_HOTFIX_HOOK(DateTime, "__DateTime__AddSeconds_Double_DateTime__Delegate", this, s);
    // The runtime rounds a fractional second count to whole milliseconds. A count that leaves
    // the calendar (years 1 to 9999), as a server's odd date can, stops at its end instead of
    // overflowing: every later step (Date, the fields) stays defined.
    constexpr double kFirst = -62135596800000.0;  // 0001-01-01 00:00:00.000
    constexpr double kLast = 253402300799999.0;   // 9999-12-31 23:59:59.999
    // NaN would pass through the clamp, and its cast to an integer is undefined.
    if (std::isnan(s)) return *this;
    // Summed as a double, so a huge or infinite s is bounded before the cast. Whole milliseconds
    // in this range are far below 2^53 and stay exact.
    const double ms = std::clamp(double(ms_) + std::round(s * 1000.0), kFirst, kLast);
    return DateTime(int64_t(ms));
}

std::string DateTime::Format(std::string_view p) const {
    CORV_HOTFIX_HOOK(std::string, "__DateTime__Format_String_String__Delegate", this, p);
    Civil c = Split();
    std::string out;
    for (size_t i = 0; i < p.size();) {
        char ch = p[i];
        size_t run = 1;
        while (i + run < p.size() && p[i + run] == ch) ++run;
        switch (ch) {
            case 'y':
                // The year 2005 gives "5" for y, "05" for yy and "2005" for yyyy.
                out += run <= 2 ? Pad(c.y % 100, int(run)) : Pad(c.y, int(run));
                break;
            case 'M':
                out += Pad(c.m, run >= 2 ? 2 : 1);
                break;
            case 'd':
                out += Pad(c.d, run >= 2 ? 2 : 1);
                break;
            case 'H':
                out += Pad(c.hh, run >= 2 ? 2 : 1);
                break;
            case 'h':
                // Hours 0 and 12 both print as 12, and 13 as 1.
                out += Pad(c.hh % 12 == 0 ? 12 : c.hh % 12, run >= 2 ? 2 : 1);
                break;
            case 'm':
                out += Pad(c.mm, run >= 2 ? 2 : 1);
                break;
            case 's':
                out += Pad(c.ss, run >= 2 ? 2 : 1);
                break;
            case 'f': {
                // Digits are cut, not rounded: 45 ms is "045", so f gives "0", ff "04" and fffff
                // "04500".
                std::string f = Pad(c.ms, 3);
                f.resize(std::min<size_t>(run, 3));
                if (run > 3) f.append(run - 3, '0');
                out += f;
                break;
            }
            case 't':
                out += c.hh < 12 ? (run >= 2 ? "AM" : "A") : (run >= 2 ? "PM" : "P");
                break;
            case '\'':
            case '"': {
                size_t end = p.find(ch, i + 1);
                // A quote left open takes in the rest of the pattern.
                if (end == std::string_view::npos) end = p.size();
                out.append(p.substr(i + 1, end - i - 1));
                // The step is the quoted length, not run, so the common advance below is skipped.
                i = end + 1;
                continue;
            }
            case '\\':
                if (i + 1 < p.size()) out.push_back(p[i + 1]);
                i += 2;
                continue;
            default:
                // Separators and unknown letters are copied as they stand.
                out.append(run, ch);
                break;
        }
        i += run;
    }
    return out;
}

}  // namespace common
