#pragma once
// One row of the weekly activity calendar: an activity's name and time window, whether it can be
// joined right now (today's row within its window), the detail text and, on a tap, the activity
// tip with that text and the activity's rewards.
#include <string>

#include "config/tables/T_base_daily_activity.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class ActiveCalendar;
class ActiveTips;
class UILabel;
class UISprite;

class tempCalendarActive : public engine::Behaviour {
public:
    static constexpr const char* kJoinableBg = "可参加活动底";
    static constexpr const char* kClosedBg = "不可参加活动底";

    void SetInfo(const T_base_daily_activity& row, bool isToday);
    std::string GetTime() const;
    // Joinable at a server clock of hour:minute.
    bool Joinable(int hour, int minute) const;
    void UpdateState();
    static std::string TeamType(int team);
    void OnCLickThis();
    // The row's detail button: the calendar's detail box (map and NPCs) for this activity.
    void OnClickDetail();

    engine::Ref<ActiveCalendar> Parent;
    engine::Ref<UILabel> Name, Time;
    engine::Ref<UISprite> Bg;
    bool _isToday = false;
    T_base_daily_activity _config;
    engine::Ref<ActiveTips> ActiveTipsObj;
    int activeCount = 0;
    std::string _activeDataStr;
};
