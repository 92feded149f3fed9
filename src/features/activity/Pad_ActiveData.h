#pragma once
// The activity-calendar data object (registry field "_activeData"). Partial: the activity
// calendar completes it; so far today's activity ids, which the tips layer's notices read, and
// the activity points' state.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/PadData_base.h"

namespace Com::Message {
class IntIntMapMsg;
}

class Pad_ActiveData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // Rebuilds CurrentDayActive: every daily activity whose DATE text holds today's weekday
    // number by server time (Sunday 1 to Saturday 7).
    void GetCurrentDayActive();
    // The same for a given weekday number (1-7).
    void GetCurrentDayActive(int weekday);

    // The activity points' state (the maps are the points data's own, shared, not copied);
    // posts UpDateActive (39823).
    using ActiveMap = std::map<int32_t, Com::Message::IntIntMapMsg>;
    void SetAwardData(ActiveMap* processD, ActiveMap* processW, ActiveMap* dayBoxState, ActiveMap* weekBoxState,
                      int activeValue, int weekActive);
    ActiveMap* processDaily = nullptr;
    ActiveMap* processWeek = nullptr;
    ActiveMap* dayBox = nullptr;
    ActiveMap* weekBox = nullptr;
    int ActiveValue = 0;
    int WeekActiveValue = 0;

    // LEVEL of the daily-activity row, 0 when the table has no such row.
    int GetActiveOpenLevel(int id) const;
    // The double-reward windows of an activity (hour and minute from and to), which the
    // activity calendar fills.
    struct DoubleWindow {
        int fromHour = 0, fromMinute = 0, toHour = 0, toMinute = 0;
    };
    std::map<int, std::vector<DoubleWindow>> DoubleTimes;
    // The activity's double-reward windows as configured: the common-constant-ext text named by
    // its DOUBLE_TIME, split at ";" into windows and at "," into start hour, start minute, end
    // hour, end minute. Empty when the activity or the text is missing.
    std::vector<std::vector<std::string>> GetDoubleTime(int id) const;
    // True when today's server time lies in one of the activity's windows, both ends included
    // (to the second); the windows are read from the config when none were set. A window of
    // fewer than four numbers is skipped.
    bool IsDoubleTime(int id) const;

    std::vector<int> CurrentDayActive;
    // Activities running now (the activity calendar keeps them).
    std::vector<int> OpenActives;
    // The calendar lists it as running, or its row holds today: the weekday (Sunday 1) is in its
    // DATE, the server has been open OPEN_DAY days, and the server time lies within its start
    // and end time.
    bool ActiveIsOpen(int id) const;
};
