/*
 * Answers questions about daily activities: what is listed, what is open now, how far the role has
 * got and whether a red mark is due. Fixed facts come from the config tables, progress from maps
 * that SetAwardData attaches, and the time from the server clock, so results change between calls.
 * Returned row pointers refer into the config tables and are valid only while those stay loaded.
 * The calendar and dungeon lookups read indexes that InitCalendarData and InitDungeonData must
 * fill first. Several methods reuse member lists or a stored time, so a later call can change what
 * an earlier one left behind.
 */
#include "features/activity/Pad_ActiveData.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_activity_target.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_dungeon.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

using common::DateTime;

namespace activedata {

const PadDataManager::Registration<Pad_ActiveData> kRegistration("_activeData");

// A whole number, or 0 when the text is none.
int ToInt(std::string_view text) {
    // v keeps its 0 unless the parse succeeds, and the end check demands that the whole text was
    // used. "12" gives 12; "12a", " 12" and a number too large for int give 0.
    int v = 0;
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, v).ptr == end && !text.empty() ? v : 0;
}

// Null both when the table is not loaded and when the id is unknown; callers must test it.
const T_base_daily_activity* Row(int id) {
    const auto* table = LoadConfigManager::DailyActivityContainer;
    return table ? table->dict.Get(int32_t(id)) : nullptr;
}

// Seconds of the day of an hour and minute; -1 (logged once per row) outside the clock.
int DaySecond(int hour, int minute, int id) {
    // 20:30 gives 20 * 3600 + 30 * 60 = 73800. 24:00 is outside the clock and gives -1.
    if (hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59) return hour * 3600 + minute * 60;
    // Shared by all callers for the life of the program, so a row checked again and again is
    // reported once, even if both its start and its end are wrong.
    static std::vector<int> logged;
    if (std::find(logged.begin(), logged.end(), id) == logged.end()) {
        logged.push_back(id);
        engine::LogErrorF("activity {}: the time {}:{} is no clock time, the window never opens", id, hour, minute);
    }
    return -1;
}

int NowSecond(const DateTime& now) { return now.Hour() * 3600 + now.Minute() * 60 + now.Second(); }

const RoleInfo* Role() { return PlayerManager::characterInfo; }

}  // namespace activedata

// The four map pointers start at the object's own maps, so they are not null before the first
// SetAwardData. CheckSingleRed dereferences the two box pointers without a test and relies on
// this.
Pad_ActiveData::Pad_ActiveData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)),
      processDaily(&ownDay_),
      processWeek(&ownWeek_),
      dayBox(&ownDayBox_),
      weekBox(&ownWeekBox_) {}

Pad_ActiveData::~Pad_ActiveData() = default;

// The shift by one matches the numbering used in the tables' DATE lists and in the CalendarData
// keys.
int Pad_ActiveData::Weekday(const DateTime& now) {
    CORV_HOTFIX_HOOK(int, "__Pad_ActiveData__Weekday_DateTime_Int32__Delegate", nullptr, &now);
    return now.DayOfWeek() + 1;
}

// The maps are borrowed, not copied: a map passed in must outlive its use here or be replaced by a
// later call. A null argument switches back to the object's own map, which keeps the pointers
// non-null.
void Pad_ActiveData::SetAwardData(ActiveMap* processD, ActiveMap* processW, ActiveMap* dayBoxState,
                                  ActiveMap* weekBoxState, int activeValue, int weekActive) {
    processDaily = processD ? processD : &ownDay_;
    processWeek = processW ? processW : &ownWeek_;
    dayBox = dayBoxState ? dayBoxState : &ownDayBox_;
    weekBox = weekBoxState ? weekBoxState : &ownWeekBox_;
    ActiveValue = activeValue;
    WeekActiveValue = weekActive;
    // Posted last, so a receiver that reads the maps or the active values finds the new ones.
    PostUi(kUpDateActive);
}

Com::Message::IntIntMapMsg Pad_ActiveData::GetAwardStatus(int32_t id, bool isBox, bool isWeek) const {
    CORV_HOTFIX_HOOK(Com::Message::IntIntMapMsg, "__Pad_ActiveData__GetAwardStatus_Int32_Boolean_Boolean_IntIntMapMsg__Delegate",
                     this, id, isBox, isWeek);
    // The two flags pick one of four maps: isBox false with isWeek true reads processWeek, both
    // true reads weekBox.
    const ActiveMap* map = isBox ? (isWeek ? weekBox : dayBox) : (isWeek ? processWeek : processDaily);
    if (map)
        if (auto it = map->find(id); it != map->end()) return it->second;
    // An id without a record yields a record with value 0, so callers can compare progress without
    // a separate "not found" case.
    Com::Message::IntIntMapMsg none;
    none.set_key(id);
    none.set_value(0);
    return none;
}

// Despite its name this stores the box contents. The hook line must come before the moves, which
// leave the parameters without their contents.
void Pad_ActiveData::GetBoxItem(std::vector<int32_t> items, std::vector<int32_t> num) {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__GetBoxItem_Int32_arr__Int32_arr__Void__Delegate", this, items, num);
    boxItems = std::move(items);
    boxItemNums = std::move(num);
}

// Refills the member list and returns a copy, so the caller's vector survives the next call. Rows
// with PAGE 3 appear on whichever page is asked for. The weekday is searched as text inside DATE,
// so day 3 matches "1,3,5". The result is empty when the table is not loaded.
std::vector<const T_base_daily_activity*> Pad_ActiveData::GetActiveList(int32_t page) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_daily_activity*>, "__Pad_ActiveData__GetActiveList_Int32_List__Delegate",
                     this, page);
    _listDAC.clear();
    const auto* table = LoadConfigManager::DailyActivityContainer;
    if (!table) return _listDAC;
    const std::string day = std::to_string(Weekday(TimerManager::Main().GetServerTime()));
    for (const T_base_daily_activity& row : table->list)
        if (row.SHOW == 1 && (row.PAGE == page || row.PAGE == 3) && row.DATE.find(day) != std::string::npos)
            _listDAC.push_back(&row);
    return _listDAC;
}

// Returns a reference to the member list, which the next call clears and refills; CheckSingleRed
// makes such a call with page 3. Copy the result to keep it.
const std::vector<const T_base_activity_target*>& Pad_ActiveData::GetActiveTargetList(int32_t page) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_activity_target*>&,
                     "__Pad_ActiveData__GetActiveTargetList_Int32_List__Delegate", this, page);
    _listActiveTarget.clear();
    // Pages 3 and 4 stand for time types 1 and 2; any other page number is used as the type
    // itself.
    const int32_t type = page == 3 ? 1 : page == 4 ? 2 : page;
    const RoleInfo* role = activedata::Role();
    // Without a role the level is 0, which leaves just the targets that ask for level 0 or less.
    const int64_t level = role ? int64_t(role->level) : 0;
    if (const auto* table = LoadConfigManager::activityTargetContainer)
        for (const T_base_activity_target& t : table->list)
            if (t.TIME_TYPE == type && t.LEVEL_SCHADULE <= level) _listActiveTarget.push_back(&t);
    return _listActiveTarget;
}

// Compares whole comma-separated entries, unlike the text search in GetActiveList: weekday 1
// matches "1,3" but would not match an entry "10".
bool Pad_ActiveData::ListsWeekday(const T_base_daily_activity& row, int weekday) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__ListsWeekday_Object_Int32_Boolean__Delegate", nullptr, &row, weekday);
    const std::string day = std::to_string(weekday);
    for (const std::string& d : config::SplitKeep(row.DATE, ','))
        if (d == day) return true;
    return false;
}

bool Pad_ActiveData::OpenDayReached(const T_base_daily_activity& row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__OpenDayReached_Object_Boolean__Delegate", nullptr, &row);
    const RoleInfo* role = activedata::Role();
    // Without a role the server counts as open for 0 days, so a row with OPEN_DAY 1 or more is
    // refused.
    return (role ? role->OpenServiceDays : 0) >= row.OPEN_DAY;
}

bool Pad_ActiveData::LevelFits(const T_base_daily_activity& row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__LevelFits_Object_Boolean__Delegate", nullptr, &row);
    // The role's level is unsigned: a negative minimum never blocks, a negative maximum always does.
    const RoleInfo* role = activedata::Role();
    // Widened to int64_t so that the unsigned level compares correctly with signed columns. Both
    // limits are inclusive: with LEVEL 30 and LEVEL_MAX 60, levels 30 and 60 fit while 29 and 61
    // do not.
    const int64_t level = role ? int64_t(role->level) : 0;
    return !(row.LEVEL > level || row.LEVEL_MAX < 0 || level > row.LEVEL_MAX);
}

// IsOpenNow and IsDoubleTime call the activedata function directly, so their calls do not pass
// through this hook; the same holds for NowSecond below.
int Pad_ActiveData::DaySecond(int hour, int minute, int id) {
    CORV_HOTFIX_HOOK(int, "__Pad_ActiveData__DaySecond_Int32_Int32_Int32_Int32__Delegate", nullptr, hour, minute, id);
    return activedata::DaySecond(hour, minute, id);
}

int Pad_ActiveData::NowSecond(const DateTime& now) {
    CORV_HOTFIX_HOOK(int, "__Pad_ActiveData__NowSecond_DateTime_Int32__Delegate", nullptr, &now);
    return activedata::NowSecond(now);
}

bool Pad_ActiveData::IsOpenNow(const T_base_daily_activity& row, bool withLevel) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__IsOpenNow_Object_Boolean_Boolean__Delegate", this, &row, withLevel);
    // One reading of the clock serves both the weekday and the time check, so midnight cannot fall
    // between them.
    const DateTime now = TimerManager::Main().GetServerTime();
    if (!ListsWeekday(row, Weekday(now)) || !OpenDayReached(row)) return false;
    if (withLevel && !LevelFits(row)) return false;
    const int start = activedata::DaySecond(row.START_HOUR, row.START_MIN, row.ACTIVITY_ID);
    const int end = activedata::DaySecond(row.END_HOUR, row.END_MIN, row.ACTIVITY_ID);
    // Needed because a start of -1 would pass the comparison below at any time of day.
    if (start < 0 || end < 0) return false;
    const int second = activedata::NowSecond(now);
    // Both ends are inclusive: a window from 20:00 to 20:30 covers seconds 72000 to 73800, so
    // 20:30:00 is in and 20:30:01 is out. A start later than the end matches no second, so a
    // window cannot run past midnight.
    return start <= second && second <= end;
}

// Besides answering, this copies the row's times into the members, even when the activity is
// closed. An unknown id returns before that and leaves the times of the previous lookup. The
// role's level is not considered.
bool Pad_ActiveData::ActiveIsOpen(int id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__ActiveIsOpen_Int32_Boolean__Delegate", this, id);
    const T_base_daily_activity* row = activedata::Row(id);
    if (!row) return false;
    START_HOUR = row->START_HOUR;
    START_MIN = row->START_MIN;
    END_HOUR = row->END_HOUR;
    END_MIN = row->END_MIN;
    return IsOpenNow(*row, false);
}

int Pad_ActiveData::GetActiveOpenLevel(int id) const {
    CORV_HOTFIX_HOOK(int, "__Pad_ActiveData__GetActiveOpenLevel_Int32_Int32__Delegate", this, id);
    const T_base_daily_activity* row = activedata::Row(id);
    // 0 can mean an unknown id as well as a row whose LEVEL is 0.
    return row ? row->LEVEL : 0;
}

// The row's DOUBLE_TIME is a key into the constants table, whose text holds the windows.
// "12,0,14,0;20,0,21,30" becomes two windows of four text fields each. Empty pieces, such as one
// after a trailing semicolon, are dropped; the number of fields is left for the caller to check.
std::vector<std::vector<std::string>> Pad_ActiveData::GetDoubleTime(int id) const {
    CORV_HOTFIX_HOOK(std::vector<std::vector<std::string>>, "__Pad_ActiveData__GetDoubleTime_Int32_List__Delegate", this,
                     id);
    std::vector<std::vector<std::string>> windows;
    const T_base_daily_activity* row = activedata::Row(id);
    const auto* ext = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* text = (row && ext) ? ext->Dic.Get(row->DOUBLE_TIME) : nullptr;
    if (!text) return windows;
    for (const std::string& window : config::SplitKeep(text->VALUE, ';'))
        if (!window.empty()) windows.push_back(config::SplitKeep(window, ','));
    return windows;
}

bool Pad_ActiveData::IsDoubleTime(int id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__IsDoubleTime_Int32_Boolean__Delegate", this, id);
    const int second = activedata::NowSecond(TimerManager::Main().GetServerTime());
    for (const auto& w : GetDoubleTime(id)) {
        // The four fields read below must exist; a shorter window is logged and the remaining ones
        // are still tried.
        if (w.size() < 4) {
            engine::LogErrorF("activity {}: a double window without four fields is skipped", id);
            continue;
        }
        // The fields are start hour, start minute, end hour and end minute: "12,0,14,0" covers
        // seconds 43200 to 50400, both included. A field that is not a number counts as 0.
        const int start = activedata::DaySecond(activedata::ToInt(w[0]), activedata::ToInt(w[1]), id), end = activedata::DaySecond(activedata::ToInt(w[2]), activedata::ToInt(w[3]), id);
        if (start >= 0 && end >= 0 && start <= second && second <= end) return true;
    }
    return false;
}

// Seconds left until two minutes after today's start, negative once that moment has passed. With a
// start at 20:00 the door time is 72000 + 120 = 72120 seconds into the day, or 20:02:00, so at
// 20:01:30 the result is 30. An unknown id also gives 0. The row found stays in tempCof.
int Pad_ActiveData::CloseDoorTimeByActiveId(int id) {
    CORV_HOTFIX_HOOK(int, "__Pad_ActiveData__CloseDoorTimeByActiveId_Int32_Int32__Delegate", this, id);
    tempCof = activedata::Row(id);
    if (!tempCof) return 0;
    const DateTime now = TimerManager::Main().GetServerTime();
    const DateTime door = now.Date().AddSeconds(double(tempCof->START_HOUR * 3600 + tempCof->START_MIN * 60 + 120));
    return int(TimerManager::ConvertDateTimeInt(door)) - TimerManager::Main().GetServerSeconds();
}

void Pad_ActiveData::GetCurrentDayActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__GetCurrentDayActive_Void__Delegate", this);
    GetCurrentDayActive(Weekday(TimerManager::Main().GetServerTime()));
}

// Fills CurrentDayActive with activity ids in table order. Unlike GetActiveList it ignores SHOW
// and PAGE, so hidden rows are included.
void Pad_ActiveData::GetCurrentDayActive(int weekday) {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__GetCurrentDayActive_Int32_Void__Delegate", this, weekday);
    CurrentDayActive.clear();
    const auto* table = LoadConfigManager::DailyActivityContainer;
    if (!table) return;
    const std::string day = std::to_string(weekday);
    for (const T_base_daily_activity& row : table->list)
        if (row.DATE.find(day) != std::string::npos) CurrentDayActive.push_back(row.ACTIVITY_ID);
}

// Builds the calendar only; DungeonData is filled by a separate call to InitDungeonData.
void Pad_ActiveData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__InitData_Void__Delegate", this);
    InitCalendarData();
}

void Pad_ActiveData::InitCalendarData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__InitCalendarData_Void__Delegate", this);
    // Clearing first lets a repeated call rebuild the index instead of listing rows twice.
    CalendarData.Clear();
    const auto* table = LoadConfigManager::DailyActivityContainer;
    if (!table) return;
    for (const T_base_daily_activity& row : table->list) {
        if (!IsCalendar(row)) continue;
        // A row is filed under each of its days: DATE "1,3" puts the same pointer into lists 1 and
        // 3. An entry that is not a number lands under key 0.
        for (const std::string& d : config::SplitKeep(row.DATE, ',')) {
            std::vector<const T_base_daily_activity*>& list = CalendarData.GetOrAdd(activedata::ToInt(d));
            if (list.empty()) list.reserve(50);
            list.push_back(&row);
        }
    }
}

// Leaves out activities that run from 00:00 to 23:59 and have seven or more DATE entries. The same
// hours on six days, or shorter hours on seven, keep the row in the calendar.
bool Pad_ActiveData::IsCalendar(const T_base_daily_activity& row) {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__IsCalendar_Object_Boolean__Delegate", nullptr, &row);
    const bool allDay = row.START_HOUR == 0 && row.START_MIN == 0 && row.END_HOUR == 23 && row.END_MIN == 59;
    return !(allDay && config::SplitKeep(row.DATE, ',').size() >= 7);
}

// Rows for today are ordered by status: running (0), still to come (1), over (2). Statuses 2, 0, 1
// become 0, 2, 1 after the first pass and 0, 1, 2 after the second. Another day's rows stay in
// table order, since status depends on the present time.
std::vector<const T_base_daily_activity*> Pad_ActiveData::GetSortCalendarData(int32_t week) {
    CORV_HOTFIX_HOOK(std::vector<const T_base_daily_activity*>,
                     "__Pad_ActiveData__GetSortCalendarData_Int32_List__Delegate", this, week);
    std::vector<const T_base_daily_activity*> rows;
    if (const auto* list = CalendarData.Find(week))
        for (const T_base_daily_activity* row : *list)
            if (row->CHALANDER_SHOW == 1) rows.push_back(row);
    // Must be set before the sort: GetActivityStatus reads this stored time, and one fixed value
    // keeps its answers consistent between comparisons.
    _serverTime = TimerManager::Main().GetServerTime();
    if (week != Weekday(_serverTime)) return rows;
    // The exchange order of the game: equal statuses keep a fixed, if not stable, order.
    for (size_t i = 0; i < rows.size(); ++i)
        for (size_t j = i + 1; j < rows.size(); ++j)
            if (GetActivityStatus(*rows[j]) < GetActivityStatus(*rows[i])) std::swap(rows[i], rows[j]);
    return rows;
}

// Judges the row against _serverTime as GetSortCalendarData last stored it, not against the live
// clock. Seconds are ignored, so for an end of 20:30 the status is still 0 at 20:30:59 and turns
// to 2 at 20:31.
int32_t Pad_ActiveData::GetActivityStatus(const T_base_daily_activity& row) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ActiveData__GetActivityStatus_T_base_daily_activity_Int32__Delegate", this, &row);
    const int h = _serverTime.Hour(), m = _serverTime.Minute();
    const bool started = row.START_HOUR < h || (row.START_HOUR == h && m >= row.START_MIN);
    if (started && (h < row.END_HOUR || (row.END_HOUR == h && row.END_MIN >= m))) return 0;
    if (h < row.START_HOUR || (row.START_HOUR == h && m < row.START_MIN)) return 1;
    if (row.END_HOUR < h || (row.END_HOUR == h && row.END_MIN < m)) return 2;
    return 0;
}

std::string Pad_ActiveData::GetCalenderText(int32_t id) const {
    CORV_HOTFIX_HOOK(std::string, "__Pad_ActiveData__GetCalenderText_Int32_String__Delegate", this, id);
    const T_base_daily_activity* row = activedata::Row(id);
    // SUB_TYPE is text; one that is not a number reads as 0 and passes this check.
    if (row && activedata::ToInt(row->SUB_TYPE) > 3) return {};
    const auto* table = LoadConfigManager::DailyActivityContainer;
    if (!table) return {};
    for (const T_base_daily_activity& r : table->list) {
        if (r.ACTIVITY_ID != id) continue;
        char hm[8];
        // Pads to two digits, so 8 and 5 give "08:05"; snprintf cuts longer output to the buffer
        // instead of writing past it.
        std::snprintf(hm, sizeof hm, "%02d:%02d", r.START_HOUR, r.START_MIN);
        return common::GameTexts::Language("DailyActivityName", std::to_string(id)) + "\n\n" + hm;
    }
    return {};
}

void Pad_ActiveData::InitDungeonData() {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__InitDungeonData_Void__Delegate", this);
    // Table order is kept within each INDEX group, and this matters: GetDungeonIndexFromLevel
    // looks at a group's first row alone.
    if (const auto* table = LoadConfigManager::DungeonContainer)
        for (const T_base_dungeon& row : table->list) DungeonData.GetOrAdd(row.INDEX).push_back(&row);
}

// Returns the first group whose leading row spans the level, limits included. 0 means that none
// does, or that InitDungeonData has not run.
int32_t Pad_ActiveData::GetDungeonIndexFromLevel(int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ActiveData__GetDungeonIndexFromLevel_Int32_Int32__Delegate", this, level);
    for (const auto& [index, rows] : DungeonData)
        if (!rows.empty() && rows.front()->MIN_LVL <= level && level <= rows.front()->MAX_LVL) return index;
    return 0;
}

bool Pad_ActiveData::CheckActRawardState(const T_base_activity_target& target) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__CheckActRawardState_T_base_activity_target_Boolean__Delegate", this,
                     &target);
    if (target.TIME_TYPE != 1) return false;
    // AwardStatus is an optional callback that may be unset or return null; both count as no
    // reward state. Its map is asked for anew on each call, apart from the maps that
    // GetAwardStatus reads.
    const ActiveMap* status = AwardStatus ? AwardStatus() : nullptr;
    if (!status) return false;
    auto it = status->find(target.ACTIVITY_ID);
    return it != status->end() && it->second.value() == 1;
}

bool Pad_ActiveData::CheckAct(const T_base_activity_target& target) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__CheckAct_T_base_activity_target_Boolean__Delegate", this, &target);
    // True while the target is unfinished: with REQUIRE_VALUE 5, progress 3 gives true and 5 gives
    // false. No record counts as 0. TIME_TYPE 1 reads the daily map, any other type the weekly
    // one.
    return GetAwardStatus(target.ACTIVITY_ID, false, target.TIME_TYPE != 1).value() < target.REQUIRE_VALUE;
}

bool Pad_ActiveData::CheckDailyTimeAct(const T_base_daily_activity* row) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__CheckDailyTimeAct_T_base_daily_activity_Boolean__Delegate", this, row);
    if (!row || (row->PAGE != 1 && row->PAGE != 2)) return false;
    // Compares recorded progress with the allowed count: with TIMES 2, a value of 2 ends the check
    // here, before the clock is read.
    if (GetAwardStatus(row->ACTIVITY_ID, false, false).value() >= row->TIMES) return false;
    // The level limits apply here, in contrast to ActiveIsOpen.
    return IsOpenNow(*row, true);
}

void Pad_ActiveData::addRed(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__addRed_Int32_Void__Delegate", this, step);
    RedList.Set(step, 1);
}

void Pad_ActiveData::removeRed(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__removeRed_Int32_Void__Delegate", this, step);
    // The key stays with value 0, and a step never added is not created, so readers must look at
    // the value and not at the key's presence.
    if (int32_t* v = RedList.Find(step)) *v = 0;
}

bool Pad_ActiveData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__CheckSingleRed_Boolean__Delegate", this);
    // The loops below only ever set flags, so without this reset a mark from an earlier call would
    // stay on.
    WeekBoxRed = Red = TuiJianRed = XianShiRed = DailyBoxRed = false;
    // Page 3 maps to time type 1, the one type CheckActRawardState accepts. The list also holds
    // only targets within the role's level, so others cannot raise the mark.
    for (const T_base_activity_target* t : GetActiveTargetList(3))
        if (CheckActRawardState(*t)) Red = true;
    // A box counts when its record's value is exactly 1; an empty map leaves the flag off.
    for (const auto& [id, rec] : *dayBox)
        if (rec.value() == 1) DailyBoxRed = true;
    for (const auto& [id, rec] : *weekBox)
        if (rec.value() == 1) WeekBoxRed = true;
    return Red || TuiJianRed || XianShiRed || DailyBoxRed || WeekBoxRed;
}
