/*
 * Keeps the welfare hall's retrieval, offline-experience and level-pack state, driven by config
 * tables and server replies. Retrieval replies arrive as a bit mask that is turned into counts per
 * activity type and compared with the configs built from the daily-activity table. The offline
 * offers are derived from the role's offline time, its level and the world level. Level-pack
 * replies update the received ids and then recompute the matching red flag, so the list has to
 * change before the flag is set.
 */
#include "features/welfare/OlAwardData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/WellfareConst.h"
#include "features/welfare/WelfareRole.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"

namespace {

// A float offer cut to the 32-bit range (a long offline time at a high level overflows it).
int32_t Clamped(double v) {
    constexpr double lo = double(std::numeric_limits<int32_t>::min()), hi = double(std::numeric_limits<int32_t>::max());
    // std::clamp hands a NaN back unchanged and casting it to an integer is undefined, so it
    // becomes 0 first. Both int32 limits are exact in a double, which keeps the final cast in
    // range.
    if (std::isnan(v)) return 0;
    return int32_t(std::clamp(v, lo, hi));
}

// Can be null; the callers here test it before they read or set a flag.
Pad_WelFareData* Welfare() { return PadDataManager::Get<Pad_WelFareData>("WelfareData"); }

}  // namespace

const common::OrderedMap<int32_t, OffLineResConfig>& OlAwardData::ResConfig() {
    using Result = const common::OrderedMap<int32_t, OffLineResConfig>&;
    CORV_HOTFIX_HOOK(Result, "__OlAwardData__get_ResConfig_Dictionary__Delegate", this);
    // Built on first use and then kept. A later SetResConfig replaces the whole map, so pointers
    // to its entries must not be held across that call.
    if (!offLineResConfigs) SetResConfig();
    return *offLineResConfigs;
}

void OlAwardData::SetResConfig() {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__SetResConfig_Void__Delegate", this);
    // The map is created before the table check, so without a table it stays empty but counts as
    // built, and ResConfig does not try again.
    offLineResConfigs.emplace();
    const auto* activities = LoadConfigManager::DailyActivityContainer;
    if (!activities) return;
    for (const T_base_daily_activity& row : activities->list) {
        if (row.REWARD_TYPE == 0) continue;
        // Rows sharing a TYPE fold into one config: the first row supplies name, cost, id and
        // rewards, later ones only raise num. Three rows of type 5 give one entry with num 3.
        if (OffLineResConfig* have = offLineResConfigs->Find(row.TYPE)) {
            ++have->num;
            continue;
        }
        OffLineResConfig c;
        c.num = 1;
        c.name = row.NAME;
        c.type = row.TYPE;
        c.yb = row.DIAMOND;
        c.ActivityID = row.ACTIVITY_ID;
        if (const auto* rewards = LoadConfigManager::CommonRewardContainer)
            for (const T_base_common_reward& r : rewards->list)
                if (r.REWARD_TYPE == row.REWARD_TYPE) c.rewards.push_back(&r);
        offLineResConfigs->Set(row.TYPE, std::move(c));
    }
}

// Element k of the bit list stands for activity id k + 1, so a list of 1, 0, 1 marks activities 1
// and 3. A negative mask keeps the earlier counts, yet the red flag is still recomputed.
void OlAwardData::HandleOffLineResData(int activityTimes) {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__HandleOffLineResData_Int32_Void__Delegate", this, activityTimes);
    if (activityTimes >= 0) {
        haseGetRes.clear();
        const std::vector<int32_t> bits = ExtensionMethods::ToBinaryList(activityTimes);
        const auto* activities = LoadConfigManager::DailyActivityContainer;
        for (size_t k = 0; k < bits.size(); ++k) {
            if (bits[k] != 1 || !activities) continue;
            const T_base_daily_activity* row = activities->dict.Get(int32_t(k + 1));
            if (row) ++haseGetRes[row->TYPE];
        }
    }
    // The flag asks only whether a type has an entry in haseGetRes: one marked activity closes its
    // type, whatever the config's num.
    bool open = false;
    for (const auto& [type, config] : ResConfig())
        if (!haseGetRes.count(config.type)) open = true;
    if (Pad_WelFareData* welfare = Welfare()) welfare->ResBackRed = open;
}

void OlAwardData::OffLineResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__OffLineResResult_S_WELFARE_HALL_RESOURCE_INFO_Void__Delegate", this, msg);
    HandleOffLineResData(msg.dailyactivitytimes());
}

void OlAwardData::GetAllResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_ONEKEY& msg) {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__GetAllResResult_S_WELFARE_HALL_RESOURCE_ONEKEY_Void__Delegate", this, msg);
    HandleOffLineResData(msg.dailyactivitytimes());
}

int OlAwardData::GetLatestInt(float num) {
    CORV_HOTFIX_HOOK(int, "__OlAwardData__GetLatestInt_Single_Int32__Delegate", nullptr, num);
    // Rounds a half up for positive input, 2.5 to 3, but cuts negatives toward zero, -2.7 to -2.
    const float whole = std::trunc(num);
    return Clamped(double(whole) + (num - whole >= 0.5f ? 1.0 : 0.0));
}

void OlAwardData::CalculateOffLineExp() {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__CalculateOffLineExp_Void__Delegate", this);
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    const int32_t t = role ? role->useOffineTm : 0;
    const int32_t L = PadHost::CurrentPlayer().level;
    const int32_t W = role ? int32_t(role->worldlvl) : 0;
    exitSecond = t;
    const float Lf = float(L);
    const int32_t Q = Clamped(double(Lf * Lf));
    // Worked in 64 bits because five times a clamped square can exceed int32.
    const int64_t K = 5LL * Q + 10LL * L + 20;
    // Unsigned subtraction wraps where a signed one could overflow. A role above the world level
    // gets a negative diff and so a smaller base: 100 against 60 gives -40 and a factor of 0.8.
    const int32_t diff = int32_t(uint32_t(W) - uint32_t(L));
    const int32_t base = GetLatestInt((float(t) / 500.0f * float(K)) * (float(diff) / 200.0f + 1.0f));
    // Cleared before the early return, so a time under 600 leaves no offers, and because emplace
    // would not overwrite existing keys.
    expAndyb.clear();
    if (t <= 599) return;
    expAndyb.emplace(1, OffLineExpAndYB(base, 0));
    // Keys are the experience multiples. With t 1000, level 10 and world level 30, K is 620 and
    // base 2 * 620 * 1.1 = 1364, so the offers are 1364 for 0, 2728 for 2 and 13640 for 10.
    expAndyb.emplace(2, OffLineExpAndYB(Clamped(2.0 * base), GetLatestInt(float(exitSecond) / 500.0f)));
    expAndyb.emplace(10, OffLineExpAndYB(Clamped(10.0 * base), GetLatestInt(float(exitSecond) / 100.0f)));
}

void OlAwardData::GetOffLineExpResult(const Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK& msg) {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__GetOffLineExpResult_S_WELFARE_HALL_OFFLINE_GETBACK_Void__Delegate", this,
                     msg);
    // The time must be zeroed before the recalculation, which then leaves no offers; the other
    // order would rebuild them from the old time.
    WelfareRole::Change([](WelfareRoleValues& v) { v.useOffineTm = 0; });
    CalculateOffLineExp();
}

std::string OlAwardData::GetTimeDayString(int time) {
    CORV_HOTFIX_HOOK(std::string, "__OlAwardData__GetTimeDayString_Int32_String__Delegate", nullptr, time);
    // The argument is in minutes, 1440 to a day: 1565 gives 1 day, 26 - 24 = 2 hours and 5
    // minutes.
    const int days = time / 1440, hours = time / 60 - days * 24, rest = time % 60;
    return std::to_string(days) + "天" + std::to_string(hours) + "小时" + std::to_string(rest) + "分";
}

void OlAwardData::setLvlUpGiftState(const Com::Message::S_GET_RECEIVED_FC_LEVEL& msg) {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__setLvlUpGiftState_S_GET_RECEIVED_FC_LEVEL_Void__Delegate", this, msg);
    ReceivedLevelPackList.assign(msg.rewardid().begin(), msg.rewardid().end());
    if (Pad_WelFareData* welfare = Welfare()) welfare->UpgradePackRed = HaveUpgradePacksCanReceive();
}

void OlAwardData::lvlUpGiftRes(const Com::Message::S_RECEIVE_FC_LEVEL_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__OlAwardData__lvlUpGiftRes_S_RECEIVE_FC_LEVEL_REWARD_Void__Delegate", this, msg);
    ReceivedLevelPackList.push_back(msg.rewardid());
    if (Pad_WelFareData* welfare = Welfare()) welfare->UpgradePackRed = HaveUpgradePacksCanReceive();
}

bool OlAwardData::HaveUpgradePacksCanReceive() const {
    CORV_HOTFIX_HOOK(bool, "__OlAwardData__HaveUpgradePacksCanReceive_Boolean__Delegate", this);
    const Pad_WelFareData* welfare = Welfare();
    // Equal sizes are taken to mean that every pack is received, which relies on the received ids
    // being distinct and drawn from UpgradePackList.
    if (!welfare || welfare->UpgradePackList.size() == ReceivedLevelPackList.size()) return false;
    const int32_t level = PadHost::CurrentPlayer().level;
    for (const T_base_common_reward* row : welfare->UpgradePackList) {
        if (std::find(ReceivedLevelPackList.begin(), ReceivedLevelPackList.end(), row->REWARD_ID) !=
            ReceivedLevelPackList.end())
            continue;
        // A negative requirement passes at any level.
        if (row->REQUIREMENT < 0 || row->REQUIREMENT <= level) return true;
    }
    return false;
}

// Nothing fills the received online list; the online rows are counted and the answer is false.
bool OlAwardData::HaveOnlineRwardCanReceive() const {
    CORV_HOTFIX_HOOK(bool, "__OlAwardData__HaveOnlineRwardCanReceive_Boolean__Delegate", this);
    return false;
}
