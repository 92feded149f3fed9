/*
 * Works out whether a daily activity is open at the server's current time and shows the answer on
 * a page's time label and enter button. ReadWindow turns a configuration row and a given time into
 * day names, hours and an open flag; TimeText makes the coloured text from them; ShowWindow joins
 * the two, updates the widgets and returns the flag for the page to keep.
 */
#include "features/crossserver/CrossTimeWindow.h"

#include <fmt/format.h>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/Log.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

namespace crossserver {

namespace {
constexpr const char* kOpenColour = "[198F4E]";
constexpr const char* kClosedColour = "[E74444]";
}  // namespace

TimeWindow ReadWindow(const T_base_daily_activity& act, const common::DateTime& now, DayName dayName) {
    TimeWindow w;
    bool dayOk = false;
    const std::vector<std::string> pieces = config::SplitKeep(act.DATE, ',');
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int day = ExtensionMethods::ToInt(pieces[i]);  // not a number: 0
        // DATE counts days from 1 for Sunday, DayOfWeek from 0: with "1,4" on a Wednesday, 3 + 1
        // matches the 4. The loop goes on after a match because it also builds the list of day
        // names.
        if (day == now.DayOfWeek() + 1) dayOk = true;
        if (i) w.days += ",";
        if (dayName) w.days += dayName(day);
    }
    // Both bounds are put on today's date, so the end must be later that day than the start. If
    // either cannot be built from the row, the window counts as closed.
    const auto start = common::DateTime::FromCivil(now.Year(), now.Month(), now.Day(), act.START_HOUR, act.START_MIN);
    const auto end = common::DateTime::FromCivil(now.Year(), now.Month(), now.Day(), act.END_HOUR, act.END_MIN);
    // Both bounds exclusive.
    const bool timeOk = start && end && now - *start > 0 && *end - now > 0;
    w.open = dayOk && timeOk;
    w.range = fmt::format("{:02}:{:02}-{:02}:{:02}", act.START_HOUR, act.START_MIN, act.END_HOUR, act.END_MIN);
    return w;
}

std::string TimeText(const TimeWindow& w) {
    const std::string once = common::StringFormat::Format(common::GameTexts::Language("crossserver", "TimeLab"), w.days,
                                                          w.range, w.open ? kOpenColour : kClosedColour);
    // Formatted once more so that doubled braces collapse.
    return common::StringFormat::Format(once);
}

bool ShowWindow(int32_t activityId, DayName dayName, engine::Ref<UILabel> timeLab, engine::Ref<UIButton> enterBtn,
                engine::Ref<UILabel> enterBtnLab) {
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* act = table ? table->dict.Get(activityId) : nullptr;
    // Without a row the widgets keep their state and the page counts as closed.
    if (!act) {
        engine::LogError("cross-server page: no daily-activity row " + std::to_string(activityId));
        return false;
    }
    const TimeWindow w = ReadWindow(*act, TimerManager::Main().GetServerTime(), dayName);
    if (timeLab) timeLab->SetText(TimeText(w));
    // Closed, the button stays clickable and answers with the closed message.
    if (enterBtn) ExtensionMethods::SetGray(enterBtn, !w.open);
    if (enterBtnLab) UIUtility::ChangeFontStyle(*enterBtnLab, w.open ? "yellowbtn" : "grey");
    return w.open;
}

}  // namespace crossserver
