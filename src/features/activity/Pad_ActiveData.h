#pragma once
// The liveness data object (registry field "_activeData"): which daily activities a tab lists
// today, whether an activity is open now (one schedule test for every reader), its double-reward
// windows and door-close time, the calendar's activities per weekday, the liveness points,
// progress and box states the activity-points data shares with it, and the feature's red dots.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/OrderedMap.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PadData_base.h"

struct T_base_activity_target;
struct T_base_daily_activity;
struct T_base_dungeon;

// The liveness panel's UI messages.
enum class PadActiveEvents : uint16_t {
    Initial = 39822,
    UpDateActive = 39823,
    UpDateDailyReward = 39824,
    SetToggle = 39825,
    MaxValue = 39835
};

class Pad_ActiveData : public PadData_base {
public:
    using ActiveMap = std::map<int32_t, Com::Message::IntIntMapMsg>;
    // The UI message of a liveness change.
    static constexpr uint16_t kUpDateActive = 39823;

    Pad_ActiveData(std::string padName, std::string padMemu);
    ~Pad_ActiveData() override;

    // The activity-points data's target reward statuses (1 claimable, 2 claimed) by target id;
    // set by the liveness panels' installer (the points data sits above this layer).
    static inline std::function<const ActiveMap*()> AwardStatus;

    // --- liveness state (the maps are the points data's own once set, shared, not copied) ---
    void SetAwardData(ActiveMap* processD, ActiveMap* processW, ActiveMap* dayBoxState, ActiveMap* weekBoxState,
                      int activeValue, int weekActive);
    ActiveMap* processDaily = nullptr;
    ActiveMap* processWeek = nullptr;
    ActiveMap* dayBox = nullptr;
    ActiveMap* weekBox = nullptr;
    int ActiveValue = 0;
    int WeekActiveValue = 0;
    // The record of id in the chosen map, or a new {id, 0} that is not stored.
    Com::Message::IntIntMapMsg GetAwardStatus(int32_t id, bool isBox, bool isWeek) const;
    // The box contents the server lists; kept for whoever shows them.
    void GetBoxItem(std::vector<int32_t> items, std::vector<int32_t> num);
    std::vector<int32_t> boxItems, boxItemNums;

    // --- lists ---
    std::vector<const T_base_daily_activity*> GetActiveList(int32_t page);
    const std::vector<const T_base_activity_target*>& GetActiveTargetList(int32_t page);
    std::vector<const T_base_daily_activity*> _listDAC;
    std::vector<const T_base_activity_target*> _listActiveTarget;

    // --- schedule ---
    // Copies the row's times into START_HOUR ... END_MIN (state the check keeps).
    bool ActiveIsOpen(int id) const;
    int GetActiveOpenLevel(int id) const;
    // The activity's double-reward windows as configured: start hour, start minute, end hour,
    // end minute each; empty when the activity or its constant is missing.
    std::vector<std::vector<std::string>> GetDoubleTime(int id) const;
    bool IsDoubleTime(int id) const;
    // Seconds from now to two minutes after the activity's start today; 0 without the activity.
    int CloseDoorTimeByActiveId(int id);
    void GetCurrentDayActive();
    // The same for a given weekday number (1 Sunday to 7 Saturday).
    void GetCurrentDayActive(int weekday);
    // The schedule test of a row now: weekday, open day, (level), window.
    bool IsOpenNow(const T_base_daily_activity& row, bool withLevel) const;
    // The steps of that test, for the panels that tell the player which one blocks.
    static bool ListsWeekday(const T_base_daily_activity& row, int weekday);
    static bool OpenDayReached(const T_base_daily_activity& row);
    static bool LevelFits(const T_base_daily_activity& row);
    // Second of the day of an hour and minute; -1 (logged once per activity) outside the clock.
    static int DaySecond(int hour, int minute, int id);
    static int NowSecond(const common::DateTime& now);
    std::vector<int> CurrentDayActive;
    const T_base_daily_activity* tempCof = nullptr;
    mutable int32_t START_HOUR = 0, START_MIN = 0, END_HOUR = 0, END_MIN = 0;

    // --- calendar ---
    void InitData();
    void InitCalendarData();
    static bool IsCalendar(const T_base_daily_activity& row);
    std::vector<const T_base_daily_activity*> GetSortCalendarData(int32_t week);
    // 0 running, 1 not yet started, 2 ended, on the hour and minute of _serverTime.
    int32_t GetActivityStatus(const T_base_daily_activity& row) const;
    std::string GetCalenderText(int32_t id) const;
    common::OrderedMap<int32_t, std::vector<const T_base_daily_activity*>> CalendarData;
    common::DateTime _serverTime;

    // --- dungeons ---
    void InitDungeonData();
    int32_t GetDungeonIndexFromLevel(int32_t level) const;
    common::OrderedMap<int32_t, std::vector<const T_base_dungeon*>> DungeonData;

    // --- red dots ---
    bool CheckSingleRed() override;
    bool CheckActRawardState(const T_base_activity_target& target) const;
    bool CheckAct(const T_base_activity_target& target) const;
    bool CheckDailyTimeAct(const T_base_daily_activity* row) const;
    void addRed(int32_t step);
    void removeRed(int32_t step);
    bool Red = false, TuiJianRed = false, XianShiRed = false, DailyBoxRed = false, WeekBoxRed = false;
    common::OrderedMap<int32_t, int32_t> RedList;

    // Today's weekday number of the server time, 1 Sunday to 7 Saturday.
    static int Weekday(const common::DateTime& now);

private:
    ActiveMap ownDay_, ownWeek_, ownDayBox_, ownWeekBox_;
};
