// The festival reward apps: login rewards (5), continuous recharge (6), cumulative recharge
// (7, 11-13), cumulative consumption (8, 14-16) and the exchange by composing (10).
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/BackStageAppParts.h"
#include "features/lottery/PadFestivalEvents.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"

namespace {
using Ev = PadFestivalEvents;
using IntPairs = google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>;
using RowList = google::protobuf::RepeatedPtrField<Com::Message::TotalRechargeMsg>;

// When a key repeats, the last pair wins, so (3,1) followed by (3,2) gives {3: 2}. The result
// holds just the keys of this message, so storing it in place of an older map drops the ids that
// are no longer sent.
std::map<int32_t, int32_t> ToMap(const IntPairs& pairs) {
    std::map<int32_t, int32_t> out;
    for (const Com::Message::IntIntMapMsg& kv : pairs) out[kv.key()] = kv.value();
    return out;
}

// The reward of the first row with the id, shown with the reward tip; nothing without one.
template <class Row>
void ShowRowReward(const std::vector<Row>& rows, int32_t id) {
    // The scan ends at the first match, so rows that share an id still give one tip.
    for (const Row& r : rows)
        if (r.id() == id) {
            backstage::ShowReward(UIUtility::GetRechargeInfo(r.reward()));
            return;
        }
}

// Callers store the new claim state before they come here, so listeners that read the state back
// find the claim already in it. The first event carries no data, while CheckRed carries the app
// whose red dot has to be worked out again.
void AfterClaim(Ev state, int32_t appId) {
    PostUi(state);
    PostUi<int32_t>(Ev::CheckRed, appId);
}

// Shared by the recharge and the consumption tiers, which keep the same three maps by app id. With
// a count of 100 and rows needing 50 (taken), 100 (not taken) and 200, the first row is skipped
// and the second gives true, because reaching the need exactly is enough.
bool TierRed(const std::map<int32_t, std::vector<Com::Message::TotalRechargeMsg>>& lists,
             const std::map<int32_t, int32_t>& counts, const std::map<int32_t, std::map<int32_t, int32_t>>& states,
             int32_t appId) {
    auto list = lists.find(appId);
    if (list == lists.end()) return false;
    auto count = counts.find(appId);
    // An app with rows but no stored count is treated as 0, so a row that needs 0 can still light
    // the dot.
    const int32_t have = count == counts.end() ? 0 : count->second;
    auto state = states.find(appId);
    for (const Com::Message::TotalRechargeMsg& r : list->second) {
        // Taken is decided by the id being present in the state map, whatever value is stored with
        // it. The claim handlers keep to this by returning on a zero flag before they write an
        // entry.
        const bool taken = state != states.end() && state->second.count(r.id());
        if (have >= r.needcnt() && !taken) return true;
    }
    return false;
}
}  // namespace

// The rows go in before the state because UpdateLoginAwdState posts the UI event, and a listener
// that redraws on it needs the new list.
void BackStageAppData::GetLoginAwdInfo(const Com::Message::S_GET_LOGIN_AWD_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetLoginAwdInfo_S_GET_LOGIN_AWD_INFO_Void__Delegate", this, msg);
    UpdateLoginAwdList(msg.loginawdlist());
    UpdateLoginAwdState(msg.loginawdmap());
}

void BackStageAppData::UpdateLoginAwdList(const google::protobuf::RepeatedPtrField<Com::Message::LoginAwdMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateLoginAwdList_RepeatedField_Void__Delegate", this, list);
    loginAwdList.assign(list.begin(), list.end());
}

// Entries are merged into the stored map, unlike the recharge and consumption states, which are
// replaced. With {1: 1} stored and {2: 1} received, the result is {1: 1, 2: 1}, so an id left out
// of the message keeps its old value.
void BackStageAppData::UpdateLoginAwdState(const IntPairs& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateLoginAwdState_RepeatedField_Void__Delegate", this, list);
    for (const Com::Message::IntIntMapMsg& kv : list) loginAwdState[kv.key()] = kv.value();  // each entry is set anew
    PostUi(Ev::UpdateLoginAwdState);
}

// The count and the rows are stored first and the state last, since the state update posts the
// event and the page and the red check depend on all three. Other apps' entries stay as they are.
void BackStageAppData::GetTotalRechargeInfo(const Com::Message::S_GET_TOTAL_RECHARGE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetTotalRechargeInfo_S_GET_TOTAL_RECHARGE_INFO_Void__Delegate", this, msg);
    rechargeCntByAppid[msg.appid()] = msg.rechargecnt();
    UpdateTotalRechargeList(msg.totalrechargelist(), msg.appid());
    UpdateTotalRechargeState(msg.totalrechargemap(), msg.appid());
}

void BackStageAppData::UpdateTotalRechargeList(const RowList& list, int32_t appid) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateTotalRechargeList_RepeatedField_Int32_Void__Delegate", this, list, appid);
    // The index operator creates the entry for an app seen for the first time, and assign then
    // drops whatever rows it held, so an empty list clears the app.
    totalRechargeListByAppid[appid].assign(list.begin(), list.end());
}

void BackStageAppData::UpdateTotalRechargeState(const IntPairs& list, int32_t appid) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateTotalRechargeState_RepeatedField_Int32_Void__Delegate", this, list, appid);
    // The app's map is replaced as a whole, so claims missing from the message are forgotten. An
    // empty message still creates an entry, and GetTotalRechargeAwd needs that entry to accept the
    // first claim.
    totalRechargeStateByAppid[appid] = ToMap(list);
    PostUi(Ev::UpdateTotalRechargeState);
}

// The rows come before the day states for the same reason as with the login rewards: the second
// call posts the event.
void BackStageAppData::UpdateContinuousRechargeInfo(const Com::Message::S_GET_CONTINUOUS_RECHARGE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateContinuousRechargeInfo_S_GET_CONTINUOUS_RECHARGE_INFO_Void__Delegate", this, msg);
    UpdateContinuousRechargeList(msg.continuousrechargelist());
    UpdateContinuousRechargeState(msg.continuousrechargestatelist());
}

void BackStageAppData::UpdateContinuousRechargeList(
    const google::protobuf::RepeatedPtrField<Com::Message::ContinuousRechargeMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateContinuousRechargeList_RepeatedField_Void__Delegate", this, list);
    continuousRechargeList.assign(list.begin(), list.end());
}

namespace {
// Keeps the map and the order vector in step. The flag returned by insert_or_assign is true just
// for a new id, so days arriving as 2, 1, 2 give the order [2, 1] with the newest data for day 2.
// ContinuousCurrDay walks this order, so a day written to the map by another path would be
// invisible to it.
void StoreDay(std::map<int32_t, Com::Message::ContinuousRechargeStateMsg>& days, std::vector<int32_t>& order,
              const Com::Message::ContinuousRechargeStateMsg& day) {
    if (days.insert_or_assign(day.id(), day).second) order.push_back(day.id());
}
}  // namespace

// Days are merged one by one, so a day that is not in the list keeps its stored state and its
// place in the order. The event is posted once after the whole loop, not per day.
void BackStageAppData::UpdateContinuousRechargeState(
    const google::protobuf::RepeatedPtrField<Com::Message::ContinuousRechargeStateMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateContinuousRechargeState_RepeatedField_Void__Delegate", this, list);
    for (const Com::Message::ContinuousRechargeStateMsg& day : list) StoreDay(continuousRechargeState, continuousRechargeOrder, day);
    PostUi(Ev::UpdateContinuousRechargeState);
}

// Single-day form, used by UpdateFestivalListener when the server pushes a change for app 6. It
// posts the event itself, so the caller does not have to.
void BackStageAppData::UpdateContinuousRechargeState(const Com::Message::ContinuousRechargeStateMsg& state) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateContinuousRechargeState_ContinuousRechargeStateMsg_Void__Delegate", this, state);
    StoreDay(continuousRechargeState, continuousRechargeOrder, state);
    PostUi(Ev::UpdateContinuousRechargeState);
}

// Works like GetTotalRechargeInfo on the consumption maps, with the state again last because it
// posts the event.
void BackStageAppData::UpdateTotalConsumeInfo(const Com::Message::S_GET_COMMON_COST_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateTotalConsumeInfo_S_GET_COMMON_COST_INFO_Void__Delegate", this, msg);
    totalConsumeCntByAppid[msg.appid()] = msg.commoncostcnt();
    UpdateTotalConsumeList(msg.commoncostlist(), msg.appid());
    UpdateTotalConsumeState(msg.commoncosmap(), msg.appid());
}

void BackStageAppData::UpdateTotalConsumeList(const RowList& list, int32_t appid) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateTotalConsumeList_RepeatedField_Int32_Void__Delegate", this, list, appid);
    totalConsumeListByAppid[appid].assign(list.begin(), list.end());
}

void BackStageAppData::UpdateTotalConsumeState(const IntPairs& list, int32_t appid) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateTotalConsumeState_RepeatedField_Int32_Void__Delegate", this, list, appid);
    // Replaces the app's claims and, as with recharge, leaves an entry even for an empty list,
    // which GetTotalConsumeAwd looks for.
    totalConsumeStateByAppid[appid] = ToMap(list);
    PostUi(Ev::UpdateTotalConsumeState);
}

void BackStageAppData::UpdateCommonComposeInfo(const Com::Message::S_GET_COMMON_COMPOSE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateCommonComposeInfo_S_GET_COMMON_COMPOSE_INFO_Void__Delegate", this, msg);
    UpdateCommonComposeList(msg.composelist());
    UpdateCommonComposeState(msg.composemap());
}

void BackStageAppData::UpdateCommonComposeList(const google::protobuf::RepeatedPtrField<Com::Message::CommonComposeMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateCommonComposeList_RepeatedField_Void__Delegate", this, list);
    commonComposeList.assign(list.begin(), list.end());
}

// Merges like the login state: ids absent from the message keep their counts.
void BackStageAppData::UpdateCommonComposeState(const IntPairs& list) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateCommonComposeState_RepeatedField_Void__Delegate", this, list);
    for (const Com::Message::IntIntMapMsg& kv : list) composeState[kv.key()] = kv.value();
    PostUi(Ev::UpdateCommonComposeState);
}

// Answer to a single exchange. The count in the message is the new total and overwrites the old
// one: a stored 2 and a received 3 give 3, not 5.
void BackStageAppData::UpdateCommonComposeState(const Com::Message::S_DO_COMMON_COMPOSE& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__UpdateCommonComposeState_S_DO_COMMON_COMPOSE_Void__Delegate", this, msg);
    composeState[msg.id()] = msg.cnt();
    PostUi(Ev::UpdateCommonComposeState);
}

// A zero flag leaves everything untouched, with no tip and no event. Otherwise the state is
// written first, then the tip is shown and the events go out. The write creates the entry if
// needed, so a claim is accepted even before any login state has arrived.
void BackStageAppData::GetLoginAwd(const Com::Message::S_GET_LOGIN_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetLoginAwd_S_GET_LOGIN_AWD_Void__Delegate", this, msg);
    if (msg.flag() == 0) return;
    loginAwdState[msg.id()] = msg.flag();
    ShowRowReward(loginAwdList, msg.id());
    AfterClaim(Ev::UpdateLoginAwdState, int32_t(BackStageAppId::FESTIVAL_LOGIN));
}

void BackStageAppData::GetTotalRechargeAwd(const Com::Message::S_GET_TOTAL_RECHARGE_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetTotalRechargeAwd_S_GET_TOTAL_RECHARGE_AWD_Void__Delegate", this, msg);
    if (msg.flag() == 0) return;
    auto state = totalRechargeStateByAppid.find(msg.appid());
    // A claim for an app whose state was never loaded is dropped whole, without tip or events. The
    // inner map may be empty, but the app's entry must exist.
    if (state == totalRechargeStateByAppid.end()) return;
    state->second[msg.id()] = msg.flag();
    // Missing rows cost just the reward tip; the claim is already stored and the events are still
    // posted.
    if (auto rows = totalRechargeListByAppid.find(msg.appid()); rows != totalRechargeListByAppid.end())
        ShowRowReward(rows->second, msg.id());
    AfterClaim(Ev::UpdateTotalRechargeState, msg.appid());
}

void BackStageAppData::GetContinuousRechargeAwd(const Com::Message::S_GET_CONTINUOUS_RECHARGE_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetContinuousRechargeAwd_S_GET_CONTINUOUS_RECHARGE_AWD_Void__Delegate", this, msg);
    if (msg.flag() == 0) return;
    auto day = continuousRechargeState.find(msg.id());
    // The day must have been stored before. Adding it here would bypass StoreDay and leave the
    // order vector without it.
    if (day == continuousRechargeState.end()) return;
    // The flag goes into the day's own message, where CheckContinuousRechargeRed compares it with
    // 0; there is no separate claim map for this app.
    day->second.set_awardstate(msg.flag());
    ShowRowReward(continuousRechargeList, msg.id());
    AfterClaim(Ev::UpdateContinuousRechargeState, int32_t(BackStageAppId::FESTIVAL_CONTINUE_RECHARGE));
}

// Follows the same steps as GetTotalRechargeAwd, on the consumption maps: an app without a state
// entry is ignored, and an app without rows loses just the tip.
void BackStageAppData::GetTotalConsumeAwd(const Com::Message::S_GET_COMMON_COST_AWD& msg) {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__GetTotalConsumeAwd_S_GET_COMMON_COST_AWD_Void__Delegate", this, msg);
    if (msg.flag() == 0) return;
    auto state = totalConsumeStateByAppid.find(msg.appid());
    if (state == totalConsumeStateByAppid.end()) return;
    state->second[msg.id()] = msg.flag();
    if (auto rows = totalConsumeListByAppid.find(msg.appid()); rows != totalConsumeListByAppid.end())
        ShowRowReward(rows->second, msg.id());
    AfterClaim(Ev::UpdateTotalConsumeState, msg.appid());
}

// The window includes its start and excludes its end. A row from 100 to 200 lights the dot at 100
// and at 199 but not at 200, and a row whose id is in the state map no longer counts.
bool BackStageAppData::CheckLoginAwdRed() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckLoginAwdRed_Boolean__Delegate", this);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    for (const Com::Message::LoginAwdMsg& r : loginAwdList)
        if (r.start() <= now && now < r.end() && !loginAwdState.count(r.id())) return true;
    return false;
}

bool BackStageAppData::CheckTotalRechargeRed(int32_t appId) const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckTotalRechargeRed_Int32_Boolean__Delegate", this, appId);
    return TierRed(totalRechargeListByAppid, rechargeCntByAppid, totalRechargeStateByAppid, appId);
}

bool BackStageAppData::CheckTotalConsumeRed(int32_t appId) const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckTotalConsumeRed_Int32_Boolean__Delegate", this, appId);
    return TierRed(totalConsumeListByAppid, totalConsumeCntByAppid, totalConsumeStateByAppid, appId);
}

// Each row is paired with the day state of the same id, and the amount compared is that day's own,
// not a running total. A row without a day state cannot light the dot.
bool BackStageAppData::CheckContinuousRechargeRed() const {
    CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckContinuousRechargeRed_Boolean__Delegate", this);
    for (const Com::Message::ContinuousRechargeMsg& r : continuousRechargeList) {
        auto day = continuousRechargeState.find(r.id());
        if (day != continuousRechargeState.end() && day->second.rechargecnt() >= r.needcnt() && day->second.awardstate() == 0)
            return true;
    }
    return false;
}

// Picks a day id from the stored days in order of arrival. Days with start 0 are candidates, of
// which the lowest id is kept; a dated day that contains the current time is returned at once,
// provided its id is below the candidate held so far. With day 3 undated and then day 2 running,
// best becomes 3 and 2 is returned; with no match at all the result is 9999.
int32_t BackStageAppData::ContinuousCurrDay() const {
    CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__ContinuousCurrDay_Int32__Delegate", this);
    const int32_t now = TimerManager::Main().GetServerSeconds();
    int32_t best = 9999;
    for (int32_t dayId : continuousRechargeOrder) {
        auto it = continuousRechargeState.find(dayId);
        if (it == continuousRechargeState.end()) continue;
        const Com::Message::ContinuousRechargeStateMsg& day = it->second;
        if (day.id() >= best) continue;
        if (day.start() == 0) {
            best = dayId;
            continue;
        }
        // Both ends belong to the day here, unlike the login window, which leaves its end out.
        if (now < day.start() || now > day.end()) continue;
        return dayId;
    }
    return best;
}

// Reorders the stored list itself. Taken rows get 1000 added to their key, so with ids 1, 2, 3 and
// 1 taken the keys are 1001, 2, 3 and the order becomes 2, 3, 1. This holds while ids stay below
// 1000. Claims look rows up by id, so the new order does not affect them.
void BackStageAppData::SortLoginAwd() {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__SortLoginAwd_Void__Delegate", this);
    auto key = [this](const Com::Message::LoginAwdMsg& r) { return loginAwdState.count(r.id()) ? r.id() + 1000 : r.id(); };
    std::sort(loginAwdList.begin(), loginAwdList.end(), [&key](const auto& a, const auto& b) { return key(a) < key(b); });
}

void BackStageAppData::SortTotalRecharge() {
    CORV_HOTFIX_HOOK(void, "__BackStageAppData__SortTotalRecharge_Void__Delegate", this);
}
