/*
 * Holds the opening activities: rows from the configuration, grouped by category and type, joined
 * with the states, level times, gifts and rankings the server sends. InitData builds the groups
 * and the two base dates, so it has to run before the queries mean anything. The Handle methods
 * store a reply first and post UI messages afterwards, because listeners read the state back from
 * here. Showing, time left and red flags are worked out on demand from rows, stored states and the
 * server clock, mostly through IsShow and GetLeftTime on a group's first row.
 */
#include "features/newserver/Pad_NewServerData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_open_activity.h"
#include "engine/Log.h"
#include "features/guild/ClanData.h"
#include "features/newserver/NewServerLinks.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/rank.pb.h"
#include "features/haoli/Pad_HaoliData.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "world/entity/PlayerManager.h"

using common::DateTime;

namespace newserverdata {

// Instance looks the object up by this same name; if the two strings differ, it falls back to its
// empty object.
const PadDataManager::Registration<Pad_NewServerData> kNewServer("NewServerData");

// Main-screen and recharge-hub UI messages.
constexpr uint16_t kUpdateGiftPack = 40004;
constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
constexpr auto kSendCheckRedMsg = MainGuiEvents::SendCheckRedMsg;
// Extended constants: the types counted from the role's creation, the zero-price offer types.
constexpr int32_t kCreateTypesKey = 112, kZeroBuyKey = 93;
constexpr int64_t kMsPerDay = DateTime::kMsPerDay;

// Server time, not the device's, so changing the device clock doesn't open or close an activity.
int64_t NowMillis() { return TimerManager::Main().GetServerMilliseconds(); }
// 64-bit: the windows and ends below run past 2038.
int64_t NowSeconds() { return NowMillis() / 1000; }

const RoleInfo* Role() { return PlayerManager::characterInfo; }

// Anything but 0 and 1 lands in the third map, so the caller must check the range first, as
// InitData does.
Pad_NewServerData::GroupMap& MapOf(Pad_NewServerData& d, int32_t category) {
    return category == 0 ? d._newServerData : category == 1 ? d._popularData : d._advantrueData;
}

const Pad_NewServerData::Group* Find(const Pad_NewServerData::GroupMap& map, int32_t type) { return map.Find(type); }

// Quietly shows nothing while the tooltip manager or its reward tip doesn't exist.
void ShowTip(const std::vector<BagItemPtr>& items) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && tips->ToolShowReward) tips->ToolShowReward->ShowRewardTip(items, nullptr, false);
}

}  // namespace newserverdata

using namespace newserverdata;

// ---- NewServerActivity ----

Pad_NewServerData::NewServerActivity::NewServerActivity(const T_base_open_activity& row) : Config(&row) {
    // The number of parts decides their meaning: "5" is ReqValue 5, "3,10" is Value1 3 and Value2
    // 10, and "3,10,7" fills the three of them. Fields without a part become -1; with more than
    // three parts they keep their initial values. Config points into the loaded table, so the
    // table must outlive this object.
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(row.REQUIRE_VALUE, ",");
    switch (parts.size()) {
        case 1:
            Value1 = Value2 = -1;
            ReqValue = ExtensionMethods::ToInt(parts[0]);
            break;
        case 2:
            Value1 = ExtensionMethods::ToInt(parts[0]);
            Value2 = ExtensionMethods::ToInt(parts[1]);
            ReqValue = -1;
            break;
        case 3:
            Value1 = ExtensionMethods::ToInt(parts[0]);
            Value2 = ExtensionMethods::ToInt(parts[1]);
            ReqValue = ExtensionMethods::ToInt(parts[2]);
            break;
        default: break;
    }
    Rewards.reserve(10);
    // A reward text that gives no list leaves Rewards empty, and null items are dropped, so users
    // of Rewards needn't test for them.
    if (auto items = ClanData::GetBagItems(row.REWARD_INFO))
        for (BagItemPtr& item : *items)
            if (item) Rewards.push_back(std::move(item));
}

// Three answers: nothing means the time is over, zero means it hasn't begun (or less than a second
// is left), and a positive value is the seconds left. kOwnValue in either argument stands for the
// row's own OPEN_DAY or DAYS.
std::optional<TimeData> Pad_NewServerData::NewServerActivity::GetLeftTime(int32_t open, int32_t days) const {
    CORV_HOTFIX_HOOK(std::optional<TimeData>, "__Pad_NewServerData_NewServerActivity__GetLeftTime_Int32_Int32_TimeData__Delegate", this, open, days);
    if (open == kOwnValue) open = Config->OPEN_DAY;
    if (days == kOwnValue) days = Config->DAYS;
    const Pad_NewServerData& data = Instance();
    // Open day 0 counts from the moment the role reached OPEN_LEVEL, and days is then a number of
    // hours. With days 24 and the level reached 3600 seconds ago, 86400 - 3600 = 82800 seconds are
    // left. With no known level time (0) the elapsed time is the whole epoch, so the window reads
    // as over.
    if (open == 0) {
        const int64_t elapsed = NowSeconds() - data.GetLevelTime(Config->OPEN_LEVEL);
        // Widened before the multiplication so that a long window can't overflow 32 bits.
        const int64_t window = int64_t(days) * 3600;
        if (elapsed >= window) return std::nullopt;
        return TimeData(int32_t(window - elapsed));
    }
    const bool byRole = std::find(data.CreateType.begin(), data.CreateType.end(), Config->TYPE) != data.CreateType.end();
    const RoleInfo* role = Role();
    // Types listed in CreateType count their days from the role's creation, the others from the
    // server's opening. A missing role counts as created at stamp 0.
    const DateTime base = byRole ? data.dateTime.AddSeconds(double(role ? role->CreateRoleTime : 0)) : data.opentime;
    // Day 1 starts at the base moment itself, later days at midnight. For a base at 10:00, open 3
    // and days 2 run from midnight of the third day to midnight at the end of the fourth; open 1
    // and days 1 last 14 hours.
    const DateTime start = open <= 1 ? base : base.AddDays(open - 1).Date();
    const int64_t now = NowMillis();
    // Zero rather than nothing, so a caller can tell an activity still to come from one that has
    // ended. IsShow hides both.
    if (data.EpochMillis(start) > now) return TimeData(0);
    const DateTime end = start.AddDays(days).Date();
    const int64_t endMs = data.EpochMillis(end);
    if (endMs <= now) return std::nullopt;
    // Rounded down: in the last second before the end this is already 0, and IsShow stops showing
    // the row.
    return TimeData(int32_t((endMs - now) / 1000));
}

// Three tests must pass: the time window, the role's level, and for SHOW_TYPE 1 a state other than
// 2. Selector 0 tests the activity's own window, another value the window given by SHOW_OPEN and
// SHOW_END.
bool Pad_NewServerData::NewServerActivity::IsShow(int32_t selector) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServerData_NewServerActivity__IsShow_Int32_Boolean__Delegate", this, selector);
    const int32_t open = selector == 0 ? Config->OPEN_DAY : Config->SHOW_OPEN;
    const int32_t days = selector == 0 ? Config->DAYS : Config->SHOW_END;
    const Pad_NewServerData& data = Instance();
    bool timeOk;
    if (open != 0) {
        // The values pass through GetLeftTime's substitution, so a SHOW_OPEN or SHOW_END equal to
        // kOwnValue falls back to OPEN_DAY or DAYS.
        const std::optional<TimeData> left = GetLeftTime(open, days);
        timeOk = left && left->ToSeconds() > 0;
    } else {
        const int32_t at = data.GetLevelTime(Config->OPEN_LEVEL);
        // Unlike in GetLeftTime, an unknown level time counts as within the window. That covers
        // the time before the server's level times arrive; the level test below still applies.
        timeOk = at == 0 || NowSeconds() - at < int64_t(days) * 3600;
    }
    if (!timeOk) return false;
    const RoleInfo* role = Role();
    // A negative OPEN_LEVEL means no level condition. Without a role the level is 0, which fails
    // any requirement above 0.
    if (Config->OPEN_LEVEL >= 0 && int64_t(role ? role->level : 0) < Config->OPEN_LEVEL) return false;
    return !(Config->SHOW_TYPE == 1 && data.GetActivityState(Config->OPEN_ACTIVITY_ID) == 2);
}

// State 1 ranks highest with 2, state 0 gets 1, and the rest, such as state 2, get 0.
int32_t Pad_NewServerData::NewServerActivity::GetSortIndex() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_NewServerData_NewServerActivity__GetSortIndex_Int32__Delegate", this);
    const int32_t state = Instance().GetActivityState(Config->OPEN_ACTIVITY_ID);
    return state == 1 ? 2 : state == 0 ? 1 : 0;
}

// ---- Pad_NewServerData ----

Pad_NewServerData::Pad_NewServerData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)),
      dateTime(TimerManager::StampToDateTime(0)),
      opentime(TimerManager::StampToDateTime(0)) {
    // Both dates stand at stamp 0 until InitData reads the server's opening time, so day windows
    // asked for earlier are counted from the epoch.
    _clickType.reserve(100);
    CreateType.reserve(20);
}

Pad_NewServerData::~Pad_NewServerData() = default;

// Gives a reference in every case, which is why the handlers and links call it without a null
// check. The fallback is one shared object whose groups are not filled here.
Pad_NewServerData& Pad_NewServerData::Instance() {
    CORV_HOTFIX_HOOK(Pad_NewServerData&, "__Pad_NewServerData__get_Instance_Object__Delegate", nullptr);
    if (auto* d = PadDataManager::Get<Pad_NewServerData>("NewServerData")) return *d;
    // Only without the registry's factory: no activities.
    static Pad_NewServerData none("", "newserver");
    return none;
}

// Asks the server for level times and states, then rebuilds the groups from the table. Clearing
// first keeps a second call from doubling the rows, but it also ends the life of group and row
// pointers handed out earlier.
void Pad_NewServerData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__InitData_Void__Delegate", this);
    CServicesOpenActivity::SendGetUpLevel();
    CServicesOpenActivity::SendGetOpenActData();
    _newServerData.Clear();
    _popularData.Clear();
    _advantrueData.Clear();
    if (const auto* table = LoadConfigManager::OpenActivityContainer) {
        for (const T_base_open_activity& row : table->list) {
            // Keeps unknown categories away from MapOf, which would put them among the third map's
            // groups.
            if (row.CATEGORY < 0 || row.CATEGORY > 2) continue;
            GroupMap& map = MapOf(*this, row.CATEGORY);
            Group* group = map.Find(row.TYPE);
            if (!group) {
                // The first lookup gave null, so the group is looked up again once it has been
                // added.
                map.TryAdd(row.TYPE, Group());
                group = map.Find(row.TYPE);
                group->reserve(50);
            }
            // Rows keep the table's order within their type. First relies on this: the earliest
            // row of a type decides whether the type is shown.
            group->push_back(std::make_shared<NewServerActivity>(row));
        }
    } else {
        engine::LogWarning("Pad_NewServerData: no opening-activity table loaded");
    }
    // The activity days are the server's days (UTC+8), whatever the device's zone: the game read
    // them on the device's wall clock, so the same moment showed a count-down hours apart from one
    // zone to another. Every day boundary below (the time left, the showing, the end of all)
    // follows this epoch.
    dateTime = TimerManager::StampToDateTime(0);
    // ServerOpenTime is in milliseconds since the epoch. This has to be set before CheckAppShow,
    // whose ServerAllOver counts its days from opentime.
    opentime = dateTime.AddMilliseconds(TimerManager::Main().ServerOpenTime);
    CheckAppShow();
    // The main screen sets this hook, so it may still be empty; ShowApp keeps the answer either
    // way.
    if (const auto& show = NewServerLinks::links().showNewServerEntry) show(ShowApp == 1);
    CreateType = config::GeneralValues::GetCommonConstantExtIntList(kCreateTypesKey);
}

// Null when the type has no rows. The pointer is into the map and must not be kept across
// InitData, which clears it.
const Pad_NewServerData::Group* Pad_NewServerData::GetActivityData(int32_t type) const {
    CORV_HOTFIX_HOOK(const Pad_NewServerData::Group*, "__Pad_NewServerData__GetActivityData_Int32_List__Delegate", this,
                     type);
    return Find(_newServerData, type);
}
const Pad_NewServerData::Group* Pad_NewServerData::GetPopularData(int32_t type) const {
    CORV_HOTFIX_HOOK(const Pad_NewServerData::Group*, "__Pad_NewServerData__GetPopularData_Int32_List__Delegate", this,
                     type);
    return Find(_popularData, type);
}
const Pad_NewServerData::Group* Pad_NewServerData::GetAdvantureData(int32_t type) const {
    CORV_HOTFIX_HOOK(const Pad_NewServerData::Group*, "__Pad_NewServerData__GetAdvantureData_Int32_List__Delegate",
                     this, type);
    return Find(_advantrueData, type);
}

// The popular group wins when a type is in both maps. The new-server map is not searched.
const Pad_NewServerData::Group* Pad_NewServerData::GetOtherActivityData(int32_t type) const {
    CORV_HOTFIX_HOOK(const Pad_NewServerData::Group*, "__Pad_NewServerData__GetOtherActivityData_Int32_List__Delegate",
                     this, type);
    if (const Group* g = GetPopularData(type)) return g;
    return GetAdvantureData(type);
}

// The group is chosen before the reward id is compared, so a type with popular rows but no
// matching REWARD_ID gives null, without a look at the adventure rows.
const Pad_NewServerData::NewServerActivity* Pad_NewServerData::GetOtherActivityData(int32_t type, int32_t rewardId) const {
    CORV_HOTFIX_HOOK(const Pad_NewServerData::NewServerActivity*,
                     "__Pad_NewServerData__GetOtherActivityData_Int32_Int32_NewServerActivity__Delegate", this, type,
                     rewardId);
    const Group* group = GetPopularData(type);
    if (!group) group = GetAdvantureData(type);
    if (!group) return nullptr;
    for (const auto& a : *group)
        if (a->Config->REWARD_ID == rewardId) return a.get();
    return nullptr;
}

// The record belongs to the map, which the next ranking reply clears, so a caller must not hold on
// to the pointer.
const Com::Message::OpenActRankDataMsg* Pad_NewServerData::GetRankData(int32_t type) const {
    CORV_HOTFIX_HOOK(const Com::Message::OpenActRankDataMsg*, "__Pad_NewServerData__GetRankData_Int32_Object__Delegate",
                     this, type);
    auto it = _rankData.find(type);
    return it == _rankData.end() ? nullptr : &it->second;
}

// Keyed by the place in the ranking, not by player. HandleGetPayRank clears these records, so the
// pointer is good until the next reply.
const Com::Message::RankMsg* Pad_NewServerData::GetRankMsgData(int32_t rank) const {
    CORV_HOTFIX_HOOK(const Com::Message::RankMsg*, "__Pad_NewServerData__GetRankMsgData_Int32_Object__Delegate", this,
                     rank);
    auto it = _rankMsgData.find(rank);
    return it == _rankMsgData.end() ? nullptr : &it->second;
}

// An activity the server hasn't reported reads as state 0, the same as one reported with 0.
int32_t Pad_NewServerData::GetActivityState(int32_t activityId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_NewServerData__GetActivityState_Int32_Int32__Delegate", this, activityId);
    auto it = _activityData.find(activityId);
    return it == _activityData.end() ? 0 : it->second.state();
}

// Here an unreported activity gives -1, so it can be told from a reported value of 0.
int32_t Pad_NewServerData::GetActivityValue(int32_t activityId) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_NewServerData__GetActivityValue_Int32_Int32__Delegate", this, activityId);
    auto it = _activityData.find(activityId);
    return it == _activityData.end() ? -1 : it->second.value();
}

// 0 means that no time is known. IsShow depends on this, so a default must not be changed here
// alone.
int32_t Pad_NewServerData::GetLevelTime(int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_NewServerData__GetLevelTime_Int32_Int32__Delegate", this, level);
    auto it = _levelTime.find(level);
    return it == _levelTime.end() ? 0 : it->second;
}

void Pad_NewServerData::SetLevelTime(int32_t level, int32_t time) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__SetLevelTime_Int32_Int32_Void__Delegate", this, level, time);
    _levelTime[level] = time;
}

// kKingCardType has its own field, so the clearing in UpdateGiftState doesn't touch it.
int32_t Pad_NewServerData::GetGiftState(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_NewServerData__GetGiftState_Int32_Int32__Delegate", this, type);
    if (type == kKingCardType) return KingCardState;
    auto it = _giftState.find(type);
    return it == _giftState.end() ? 0 : it->second;
}

// The list replaces the old states completely: a type it lacks goes back to 0, and for a repeated
// key the last value counts.
void Pad_NewServerData::UpdateGiftState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& states) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__UpdateGiftState_List_Void__Delegate", this, &states);
    _giftState.clear();
    for (const auto& s : states) _giftState[s.key()] = s.value();
}

const std::vector<int32_t>& Pad_NewServerData::ZeroBuyList() {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__Pad_NewServerData__ZeroBuyList_List__Delegate", this);
    // Read on first use and then kept, so the red-flag checks, which ask for it once per type,
    // don't read the constant again. An empty list counts as read too.
    if (!_zerobuylist) _zerobuylist = config::GeneralValues::GetCommonConstantExtIntList(kZeroBuyKey);
    return *_zerobuylist;
}

// Each type is kept once, however often it is clicked. CheckActivityRed reads this list to turn
// off a zero-price offer's flag.
void Pad_NewServerData::ClickType(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__ClickType_Int32_Void__Delegate", this, type);
    if (std::find(_clickType.begin(), _clickType.end(), type) == _clickType.end()) _clickType.push_back(type);
}

// Accepts null and empty groups, so the result of a lookup can be passed straight in.
const Pad_NewServerData::NewServerActivity* Pad_NewServerData::First(const Group* group) {
    CORV_HOTFIX_HOOK(const Pad_NewServerData::NewServerActivity*,
                     "__Pad_NewServerData__First_List_NewServerActivity__Delegate", nullptr, group);
    return group && !group->empty() ? group->front().get() : nullptr;
}

// Finds the latest last day among the new-server types, judged by their first rows. OPEN_DAY 3
// with DAYS 5 ends on day 7, and midnight seven days after the opening date is the end of that
// day, the same moment GetLeftTime works out. With no rows the limit is the opening day's own
// midnight.
bool Pad_NewServerData::ServerAllOver() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServerData__ServerAllOver_Boolean__Delegate", this);
    int32_t maxDay = 0;
    for (const auto& [type, group] : _newServerData)
        if (const NewServerActivity* f = First(&group)) maxDay = std::max(maxDay, f->Config->OPEN_DAY + f->Config->DAYS - 1);
    return EpochMillis(opentime.AddDays(maxDay).Date()) <= NowMillis();
}

void Pad_NewServerData::CheckAppShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__CheckAppShow_Void__Delegate", this);
    // With both maps empty, ShowApp keeps its value instead of being judged on missing rows.
    if (_popularData.empty() && _advantrueData.empty()) return;
    // The entry is shown while the new-server group still runs. Once it is over, one adventure or
    // popular type whose first row is showing is enough to keep it.
    bool show = !ServerAllOver();
    for (const GroupMap* map : {&_advantrueData, &_popularData}) {
        if (show) break;
        for (const auto& [type, group] : *map) {
            const NewServerActivity* f = First(&group);
            if (f && f->IsShow(0)) {
                show = true;
                break;
            }
        }
    }
    ShowApp = show ? 1 : 0;
}

void Pad_NewServerData::CheckZeroBuyShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__CheckZeroBuyShow_Void__Delegate", this);
    // Waits for rows, level times and states. IsShow takes an unknown level time as within the
    // window and an unknown state as 0, so an early answer could show an offer that is already
    // over.
    if ((_popularData.empty() && _advantrueData.empty()) || _levelTime.empty() || _activityData.empty()) return;
    const auto& setEnd = NewServerLinks::links().setZeroBuyEnd;
    // The first type in the list that is showing wins, so the order in the constant is the
    // priority.
    for (int32_t type : ZeroBuyList()) {
        const NewServerActivity* f = First(GetOtherActivityData(type));
        if (!f || !f->IsShow(0)) continue;
        ShowZeroBuy = 1;
        // The offer's window is in hours from the level time: a level time of 1000000 and DAYS 48
        // end at 1172800. The sum is 64-bit because it can pass the 32-bit limit.
        if (setEnd) setEnd(int64_t(GetLevelTime(f->Config->OPEN_LEVEL)) + int64_t(f->Config->DAYS) * 3600, type);
        return;
    }
    // Zeros withdraw an offer announced earlier; without this the main screen would keep the last
    // end it was given.
    if (setEnd) setEnd(0, 0);
    ShowZeroBuy = 0;
}

// Pages 0, 1 and 2 are the new-server, popular and adventure groups. Another page gives a null
// group and so false.
bool Pad_NewServerData::CheckActivityShow(int32_t page, int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServerData__CheckActivityShow_Int32_Int32_Boolean__Delegate", this, page, type);
    const Group* group = page == 0 ? GetActivityData(type) : page == 1 ? GetPopularData(type)
                       : page == 2 ? GetAdvantureData(type) : nullptr;
    const NewServerActivity* f = First(group);
    return f && f->IsShow(0);
}

bool Pad_NewServerData::CheckTogShow(int32_t page) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServerData__CheckTogShow_Int32_Boolean__Delegate", this, page);
    // The range is tested first because the choice below would take any other number for the
    // adventure map.
    if (page < 0 || page > 2) return false;
    const GroupMap& map = page == 0 ? _newServerData : page == 1 ? _popularData : _advantrueData;
    for (const auto& [type, group] : map)
        if (const NewServerActivity* f = First(&group); f && f->IsShow(0)) return true;
    return false;
}

// Looks at popular and adventure types alone, so a type found just in the new-server group gives
// false. Not const, because ZeroBuyList may fill its cache.
bool Pad_NewServerData::CheckActivityRed(int32_t type) {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServerData__CheckActivityRed_Int32_Boolean__Delegate", this, type);
    const Group* group = GetOtherActivityData(type);
    const NewServerActivity* f = First(group);
    if (!f) return false;
    const std::vector<int32_t>& zero = ZeroBuyList();
    // A zero-price offer is red while it shows and until its type is clicked; its rows' states
    // play no part beyond IsShow.
    if (f->Config->SHOW_TYPE == 1 && std::find(zero.begin(), zero.end(), f->Config->TYPE) != zero.end()) {
        if (!f->IsShow(0)) return false;
        return std::find(_clickType.begin(), _clickType.end(), type) == _clickType.end();
    }
    // Past the zero-price case, types with SHOW_TYPE below 3 have no red flag.
    if (f->Config->SHOW_TYPE < 3 || !f->IsShow(0)) return false;
    // The rows are taken in order, and one whose time is over or hasn't begun ends the search with
    // false. A row in state 1 turns the flag on only if the rows before it are still running.
    for (const auto& a : *group) {
        const std::optional<TimeData> left = a->GetLeftTime(kOwnValue, kOwnValue);
        if (!left || left->ToSeconds() <= 0) return false;
        if (GetActivityState(a->Config->OPEN_ACTIVITY_ID) == 1) return true;
    }
    // No row is in state 1, but the type's gift is still at state 0, and that alone turns the flag
    // on.
    if (type == kGiftTypeA || type == kGiftTypeB) return GetGiftState(type) == 0;
    if (type == kKingCardType) {
        if (GetGiftState(kKingCardType) != 0) return false;
        // This gift turns red only when its own state is 0 and the rows of the group have all
        // reached state 2; one row at 0 keeps it off.
        return std::all_of(group->begin(), group->end(),
                           [this](const auto& a) { return GetActivityState(a->Config->OPEN_ACTIVITY_ID) == 2; });
    }
    return false;
}

void Pad_NewServerData::InitRedFlags() {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__InitRedFlags_Void__Delegate", this);
    // New-server types start at false. The second pass writes later, so a type number also used by
    // a popular or adventure group gets the computed value.
    for (const auto& [type, group] : _newServerData) Reds[type] = false;
    for (const GroupMap* map : {&_popularData, &_advantrueData})
        for (const auto& [type, group] : *map) Reds[type] = CheckActivityRed(type);
}

// Rebuilds the flags before looking at them, so the answer follows the present states and clock.
bool Pad_NewServerData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_NewServerData__CheckSingleRed_Boolean__Delegate", this);
    InitRedFlags();
    return std::any_of(Reds.begin(), Reds.end(), [](const auto& r) { return r.second; });
}

// Lasts until the next InitRedFlags, which works the flag out again. An unknown type is not added.
void Pad_NewServerData::ClearRedFlag(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__ClearRedFlag_Int32_Void__Delegate", this, type);
    if (auto it = Reds.find(type); it != Reds.end() && it->second) it->second = false;
}

void Pad_NewServerData::WriteRedFlags() {
    // Red flags are rebuilt on every check and never stored; scripts may give this a body.
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__WriteRedFlags_Void__Delegate", this);
}

void Pad_NewServerData::UpdateActivityData(const google::protobuf::RepeatedPtrField<Com::Message::OpenActivityMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__UpdateActivityData_List_Void__Delegate", this, &list);
    // Merged by activity id without clearing, so a reply with a few activities leaves the others'
    // states alone.
    for (const auto& m : list) _activityData[m.openactivityid()] = m;
    PostUi(kCheckLevelOrMission);
}

// UpdateActivityData has already posted its own message by the time these two follow, so one reply
// sends three.
void Pad_NewServerData::HandleGetOpenActData(const Com::Message::S_GET_OPEN_ACT_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__HandleGetOpenActData_S_GET_OPEN_ACT_DATA_Void__Delegate", this, &msg);
    UpdateActivityData(msg.openactivitymsg());
    PostUi(PadNewServerEvents::UpdateData);
    PostUi(kSendCheckRedMsg);
}

void Pad_NewServerData::ShowRewardOf(const std::string& commonReward) const {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__ShowRewardOf_String_Void__Delegate", this, commonReward);
    auto items = ClanData::GetBagItems(commonReward);
    // An unreadable reward and an empty one are treated alike: a log line instead of an empty tip.
    if (!items || items->empty()) {
        engine::LogWarning("Pad_NewServerData: reward " + commonReward + " gives no item, no tip");
        return;
    }
    ShowTip(*items);
}

void Pad_NewServerData::HandleReceiveOpenActReward(const Com::Message::S_RECEIVE_OPEN_ACT_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__HandleReceiveOpenActReward_S_RECEIVE_OPEN_ACT_REWARD_Void__Delegate", this,
                     &msg);
    UpdateActivityData(msg.openactivitymsg());
    PostUi(PadNewServerEvents::UpdateData);
    // The message's key is the activity type and its value the REWARD_ID. The states are updated
    // first, and a pair that matches no row just shows no tip.
    if (const NewServerActivity* row = GetOtherActivityData(msg.ylmsg().key(), msg.ylmsg().value()))
        ShowRewardOf(row->Config->REWARD_INFO);
}

void Pad_NewServerData::HandleReceiveGift(const Com::Message::S_RECEIVE_GIFT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__HandleReceiveGift_S_RECEIVE_GIFT_Void__Delegate", this, &msg);
    // The type's first row, in whichever group it is: the popular and adventure groups first, then
    // the new-server group. A type without rows still keeps its state; there is just nothing to show.
    const Group* group = GetOtherActivityData(msg.type());
    if (!group) group = GetActivityData(msg.type());
    const NewServerActivity* f = First(group);
    if (!f)
        engine::LogWarning("Pad_NewServerData: gift of type " + std::to_string(msg.type()) +
                           " has no activity row; its state is kept, no reward is shown");
    if (msg.type() == kKingCardType) {
        KingCardState = msg.state();
        // The item shown comes from FUN_VALUE as a number. Without a row it is 0, and the test
        // below then skips the tip.
        const int32_t item = f ? ExtensionMethods::ToInt(f->Config->FUN_VALUE) : 0;
        UIToolTipManager* tips = UIToolTipManager::Instance();
        if (item != 0 && tips && tips->ToolShowReward) tips->ToolShowReward->ShowRewardTip(item, 1, false);
    } else {
        // The state is kept even without a row, since CheckActivityRed reads it. GIFT is a number
        // and becomes text because ShowRewardOf parses a reward text.
        _giftState[msg.type()] = msg.state();
        if (f) ShowRewardOf(std::to_string(f->Config->GIFT));
    }
    PostUi(PadNewServerEvents::UpdateData);
}

void Pad_NewServerData::HandleGetUpLevel(const Com::Message::S_GET_UP_LEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__HandleGetUpLevel_S_GET_UP_LEVEL_Void__Delegate", this, &msg);
    // Adds to the known times without clearing, so levels set through SetLevelTime stay unless the
    // reply names them too.
    for (const auto& l : msg.playeruplevelmsg()) _levelTime[l.level()] = l.leveltime();
    PostUi(kCheckLevelOrMission);
}

void Pad_NewServerData::HandleGetOpenActRankData(const Com::Message::S_GET_OPEN_ACT_RANK_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__HandleGetOpenActRankData_S_GET_OPEN_ACT_RANK_DATA_Void__Delegate", this,
                     &msg);
    // Cleared first because a reply holds the rankings as a whole: a type it leaves out must not
    // keep its old record.
    _rankData.clear();
    for (const auto& r : msg.openactrankdatamsg()) _rankData[r.type()] = r;
    PostUi(PadNewServerEvents::UpdateRankInfo);
}

void Pad_NewServerData::HandleGetPayRank(const Com::Message::S_GET_RANK& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__HandleGetPayRank_S_GET_RANK_Void__Delegate", this, &msg);
    _rankMsgData.clear();
    // Records without a base message have no place to be stored under and are skipped, so
    // GetRankMsgData can return null for a place inside the list.
    for (const auto& r : msg.ranklist())
        if (r.has_basemsg()) _rankMsgData[r.basemsg().rank()] = r;
    // Passes the caller's message by pointer, not a copy, so a listener must not keep it beyond
    // the message's life.
    PostUi<const Com::Message::S_GET_RANK*>(PadNewServerEvents::ShowChargeRank, &msg);
}

Pad_NewServerData::ChargeInfo Pad_NewServerData::GetChargeInfo() const {
    CORV_HOTFIX_HOOK(ChargeInfo, "__Pad_NewServerData__GetChargeInfo_RechargeInfo_arr___Delegate", this);
    // The places start as null and are filled in table order, not by kind, so a caller must test
    // each one. The pointers lead into the database's own rows.
    ChargeInfo out{};
    const DataBase* db = LoginSession::database();
    if (!db) return out;
    size_t n = 0;
    for (const Rechargeinfo& r : db->RechargesAll) {
        const int32_t kind = ExtensionMethods::ToInt(r.chargeType);
        // Takes charge types 5 to 7 of the current store channel; the same product listed for
        // another channel is passed over.
        if ((kind < 5 || kind > 7) || r.SDKType != Pad_HaoliData::StoreChannel()) continue;
        if (n == out.size()) {
            // The offers have three places; a further product is a table error.
            engine::LogWarning("Pad_NewServerData: more than three new-server recharge products; product " +
                               std::to_string(r.id) + " ignored");
            continue;
        }
        out[n++] = &r;
    }
    return out;
}

void Pad_NewServerData::UpdateChargeState(int32_t flag, bool post) {
    CORV_HOTFIX_HOOK(void, "__Pad_NewServerData__UpdateChargeState_Int32_Boolean_Void__Delegate", this, flag, post);
    // Where each place finds its bit: places 0 to 2 read bits 14 to 16, places 3 to 5 bits 6 to 8.
    // A flag of 16448 is 16384 + 64, bits 14 and 6, so places 0 and 3 are on.
    constexpr int kBits[6] = {14, 15, 16, 6, 7, 8};
    // Flags below 2 turn the six places off. For negative numbers this matters, as their sign bits
    // would otherwise read as set.
    for (size_t i = 0; i < 6; ++i) _chargeState[i] = flag >= 2 && ((flag >> kBits[i]) & 1) != 0;
    // With post false the states are stored silently, and the caller has to refresh the UI itself.
    if (!post) return;
    PostUi(kUpdateGiftPack);
    PostUi(kSendCheckRedMsg);
}
