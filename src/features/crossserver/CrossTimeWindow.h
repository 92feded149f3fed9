#pragma once
// When a cross-server activity is open: its weekdays ("1" Sunday .. "7" Saturday) and today's
// hours of its daily-activity row, both bounds exclusive, and the texts that show them.
#include <cstdint>
#include <string>

#include "common/DateTime.h"
#include "engine/object/Ref.h"

struct T_base_daily_activity;
class UIButton;
class UILabel;

namespace crossserver {

struct TimeWindow {
    bool open = false;
    std::string days;   // the weekday names joined with ","
    std::string range;  // "HH:MM-HH:MM"
};

// The page's name of weekday number i.
using DayName = std::string (*)(int32_t day);
TimeWindow ReadWindow(const T_base_daily_activity& act, const common::DateTime& now, DayName dayName);
// The time label's text: the language format with the days, the range and the state's colour.
std::string TimeText(const TimeWindow& w);
// A page's time label and enter button for the activity of `activityId` at the server's time:
// the text, the grey look and the label's style when closed. Whether it is open; closed without
// the row (logged).
bool ShowWindow(int32_t activityId, DayName dayName, engine::Ref<UILabel> timeLab, engine::Ref<UIButton> enterBtn,
                engine::Ref<UILabel> enterBtnLab);

}  // namespace crossserver
