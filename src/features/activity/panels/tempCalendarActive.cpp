/*
 * Shows one activity entry of the calendar, marks whether it can be joined right now, and opens
 * its tip or detail page. SetInfo keeps the record and the day flag, reads the count and calls
 * UpdateState, which sets the look by server time and composes the tip text. The tap methods use
 * the stored record and text without any check, so SetInfo has to come first.
 */
#include "features/activity/panels/tempCalendarActive.h"

#include <algorithm>
#include <string>

#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/activity/panels/ActiveCalendar.h"
#include "features/activity/panels/ActivePanelText.h"
#include "features/activity/panels/ActiveTips.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;

CORV_TYPE(tempCalendarActive, engine::Behaviour, Field("Parent", &tempCalendarActive::Parent),
          Field("Name", &tempCalendarActive::Name), Field("Time", &tempCalendarActive::Time),
          Field("Bg", &tempCalendarActive::Bg), Field("ActiveTipsObj", &tempCalendarActive::ActiveTipsObj),
          Method("OnCLickThis", &tempCalendarActive::OnCLickThis), Method("OnClickDetail", &tempCalendarActive::OnClickDetail));

namespace ap = activepanel;

void tempCalendarActive::SetInfo(const T_base_daily_activity& row, bool isToday) {
    CORV_HOTFIX_HOOK(void, "__tempCalendarActive__SetInfo_T_base_daily_activity_Boolean_Void__Delegate", this, &row,
                     isToday);
    _config = row;
    _isToday = isToday;
    ap::SetText(Name, ap::Text("ActivityName", std::to_string(row.ACTIVITY_ID)));
    ap::SetText(Time, GetTime());
    const Pad_ActiveData* data = ap::Data();
    // Read before UpdateState, which turns the count into the gained value of the tip. Without
    // activity data it is 0.
    activeCount = data ? data->GetAwardStatus(row.ACTIVITY_ID, false, false).value() : 0;
    UpdateState();
}

std::string tempCalendarActive::GetTime() const {
    CORV_HOTFIX_HOOK(std::string, "__tempCalendarActive__GetTime_String__Delegate", this);
    const T_base_daily_activity& c = _config;
    // A window of 0:00 to 23:59 is shown as the all-day text instead of its hours.
    if (c.START_HOUR == 0 && c.START_MIN == 0 && c.END_HOUR == 23 && c.END_MIN == 59)
        return ap::Text("activeitem", "allDayOpen");
    return ap::TwoDigits(c.START_HOUR) + ":" + ap::TwoDigits(c.START_MIN) + "-" + ap::TwoDigits(c.END_HOUR) + ":" +
           ap::TwoDigits(c.END_MIN);
}

// Both limits count as open, to the minute: 19:30 to 20:00 can be joined at 19:30 and at 20:00,
// but not at 20:01. The minutes matter only in the first and last hour. The start must not be
// later than the end within the same day, and on an entry for another day the result is false at
// every hour.
bool tempCalendarActive::Joinable(int hour, int minute) const {
    CORV_HOTFIX_HOOK(bool, "__tempCalendarActive__Joinable_Int32_Int32_Boolean__Delegate", this, hour, minute);
    const T_base_daily_activity& c = _config;
    const bool started = c.START_HOUR < hour || (c.START_HOUR == hour && c.START_MIN <= minute);
    const bool notEnded = hour < c.END_HOUR || (hour == c.END_HOUR && minute <= c.END_MIN);
    return _isToday && started && notEnded;
}

// Can be run again as time passes, since it reads the clock anew. The count is not read again
// here, so new progress needs another SetInfo.
void tempCalendarActive::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__tempCalendarActive__UpdateState_Void__Delegate", this);
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const bool joinable = Joinable(now.Hour(), now.Minute());
    if (Bg) Bg->SetSpriteName(joinable ? kJoinableBg : kClosedBg);
    if (Name) UIUtility::ChangeFontStyle(*Name, joinable ? "a16" : "a11");
    if (Time) UIUtility::ChangeFontStyle(*Time, joinable ? "c1" : "c2");
    const T_base_daily_activity& c = _config;
    // A row without a requirement gains nothing (the table gives every row one above 0).
    const int gained = c.REQUIREMENT > 0 ? (c.ACTIVITY_VALUE / c.REQUIREMENT) * std::min(activeCount, c.REQUIREMENT) : 0;
    // Composed here for OnCLickThis, in the order level, time, team, gained value, description.
    // ACTIVITY_VALUE 30 with REQUIREMENT 3 and a count of 2 gives 10 * 2, shown as "20/30".
    _activeDataStr = std::to_string(c.LEVEL) + "\n" + GetTime() + "\n" + TeamType(c.TEAM) + "\n" + std::to_string(gained) +
                     "/" + std::to_string(c.ACTIVITY_VALUE) + "\n" + c.DESC;
}

std::string tempCalendarActive::TeamType(int team) {
    CORV_HOTFIX_HOOK(std::string, "__tempCalendarActive__TeamType_Int32_String__Delegate", nullptr, team);
    return ap::Text("activeitem", "teamtype_" + std::to_string(team));
}

void tempCalendarActive::OnCLickThis() {
    CORV_HOTFIX_HOOK(void, "__tempCalendarActive__OnCLickThis_Void__Delegate", this);
    std::string reward = _config.REWARD_INFO;
    // Activity 72 takes its reward text from the general table and falls back to REWARD_INFO when
    // the entry is missing.
    if (_config.ACTIVITY_ID == 72)
        if (const T_base_general* g = LoadConfigManager::GetGeneralConfig("zhushenhuanxiangzhanshi")) reward = g->VALUE;
    if (ActiveTipsObj)
        ActiveTipsObj->ShowPad(true, ap::Text("DailyActivityName", std::to_string(_config.ACTIVITY_ID)), _config.ICON_GUILD,
                               _activeDataStr, reward);
    ap::ClickSound();
}

void tempCalendarActive::OnClickDetail() {
    CORV_HOTFIX_HOOK(void, "__tempCalendarActive__OnClickDetail_Void__Delegate", this);
    // The detail page belongs to the parent calendar, so this entry only hands over its record.
    if (Parent) Parent->OpenDetailPanel(_config);
    ap::ClickSound();
}
