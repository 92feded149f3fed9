// The time and duration texts of ExtensionMethods.
#include "common/ExtensionMethods.h"

#include "hotfix/Hook.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"

using common::GameTexts;

namespace {

// Turns counts of seconds into clock texts such as "01:02:05" and into worded texts taken from
// GameTexts. Pad2 fills clock fields to two digits and leaves longer numbers whole. The float
// overloads cap and truncate their input to whole seconds first. TimeGoOverFormat instead measures
// how long ago a moment was by the server clock.
std::string Pad2(int64_t v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }

}  // namespace

// 3725 gives "01:02:05". Negative input counts as 0, and hours are not folded into days, so 360000
// gives "100:00:00".
std::string ExtensionMethods::TimeFormat(int32_t allSeconds) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__TimeFormat_Int32_String__Delegate", nullptr, allSeconds);
    int64_t s = allSeconds < 0 ? 0 : allSeconds;
    return Pad2(s / 3600) + ":" + Pad2(s % 3600 / 60) + ":" + Pad2(s % 60);
}

std::string ExtensionMethods::TimeFormat(float time_) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__TimeFormat_Single_String__Delegate", nullptr, time_);
    // Written as a negated test so that NaN ends here too; time_ <= 0 would let it through to the
    // cast.
    if (!(time_ > 0)) return "00:00:00";
    // As a float the limit is 2147483648, one more than int32_t holds, so values from there on are
    // capped before the cast.
    return TimeFormat(int32_t(time_ >= 2147483647.0f ? 2147483647 : int64_t(time_)));
}

std::string ExtensionMethods::TimeFormatNoHour(float time_) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__TimeFormatNoHour_Single_String__Delegate", nullptr, time_);
    if (!(time_ > 0)) return "00:00";
    int64_t whole = time_ >= 2147483647.0f ? 2147483647 : int64_t(time_);
    // Minutes run past 59: 3725 seconds give "62:05".
    return Pad2(whole / 60) + ":" + Pad2(whole % 60);
}

std::string ExtensionMethods::TimeFormatNoHour(int32_t time_) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__TimeFormatNoHour_Int32_String__Delegate", nullptr, time_);
    if (time_ < 1) return "00:00";
    return Pad2(time_ / 60) + ":" + Pad2(time_ % 60);
}

std::string ExtensionMethods::TimeFormatStr(int32_t allSeconds_) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__TimeFormatStr_Int32_String__Delegate", nullptr, allSeconds_);
    int32_t h = allSeconds_ / 3600, m = allSeconds_ % 3600 / 60, s = allSeconds_ % 60;
    auto f = [](const char* key) { return GameTexts::Language("common", key); };
    using common::StringFormat;
    // Seconds are dropped once there are minutes or hours: 3725 is shown as 1 and 2.
    if (h > 0 && m > 0) return StringFormat::Format(f("timeformat1"), h, m);
    if (h > 0) return StringFormat::Format(f("timeformat2"), h);
    if (m > 0) return StringFormat::Format(f("timeformat3"), m);
    return StringFormat::Format(f("timeformat"), h, m, s);
}

std::string ExtensionMethods::TimeGoOverFormat(int32_t time) {
    CORV_HOTFIX_HOOK(std::string, "__ExtensionMethods__TimeGoOverFormat_Int32_String__Delegate", nullptr, time);
    // Subtracting in 64 bits keeps distant times from overflowing. A time still ahead gives a
    // negative e and takes the first text.
    int64_t e = int64_t(TimerManager::Main().GetServerSeconds()) - time;
    auto boss = [](const char* key) { return GameTexts::Language("boss", key); };
    if (e < 60) return boss("killtime1");
    if (e < 3600) return std::to_string(e / 60) + boss("killtime2");
    if (e < 86400) return std::to_string(e / 3600) + boss("killtime3");
    // A month counts as 30 days and a year as 365, so 364 days still read as 12 months.
    if (e < 2592000) return std::to_string(e / 86400) + boss("killtime4");
    if (e < 31536000) return std::to_string(e / 2592000) + boss("killtime5");
    return std::to_string(e / 31536000) + GameTexts::Language("newpanel", "killtime6");
}
