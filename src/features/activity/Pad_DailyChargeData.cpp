/*
 * Tracks the daily-charge offer: which rewards apply at the stored levels, which are taken, when
 * the current seven-day cycle ends and whether the red dot is due. The Update methods and the
 * claim answer write this state, and a level must be set before GetReward runs for the rows to
 * match it. Today's charge is not stored here but read from the role at each red-dot check.
 * GetReward, FirstReward and CheckSingleRed share one scratch list, so a returned list holds just
 * until the next of those calls.
 */
#include "features/activity/Pad_DailyChargeData.h"

#include <algorithm>
#include <charconv>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_day_pay_reward.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/daily_activity.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

using common::DateTime;

namespace dailycharge {

// The name must equal the one Instance looks up, or Instance falls back to its empty offer.
const PadDataManager::Registration<Pad_DailyChargeData> kDailyCharge("DailyChargeData");

// The main screen's red-dot check.
constexpr auto kSendCheckRedMsg = MainGuiEvents::SendCheckRedMsg;
constexpr int64_t kWeekSeconds = 604800;

// A negative flag reads as no bit set, so -1 does not mark everything as taken. With flag 6144
// (2048 + 4096), bits 11 and 12 are set and bit 13 is not.
bool Bit(int32_t flag, int bit) { return flag >= 0 && ((flag >> bit) & 1) != 0; }

// Counts as 0 before the role exists, so a tier whose requirement is above 0 stays unlit.
int32_t TodayPay() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->TodayPayDiamond : 0;
}

}  // namespace dailycharge

// startTime is UTC second 0 as local time, the base from which GetEndTime turns role seconds into
// calendar days and a cycle's end back into seconds.
Pad_DailyChargeData::Pad_DailyChargeData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), startTime(DateTime::LocalFromUtcMillis(0)) {
    _receiveList.reserve(100);
    _tmpRwd.reserve(100);
}

Pad_DailyChargeData::~Pad_DailyChargeData() = default;

Pad_DailyChargeData& Pad_DailyChargeData::Instance() {
    CORV_HOTFIX_HOOK(Pad_DailyChargeData&, "__Pad_DailyChargeData__get_Instance_Object__Delegate", nullptr);
    if (auto* d = PadDataManager::Get<Pad_DailyChargeData>("DailyChargeData")) return *d;
    // Only without the registry's factory: an offer that never opens.
    static Pad_DailyChargeData none("", "");
    return none;
}

int32_t Pad_DailyChargeData::GetEndTime() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_DailyChargeData__GetEndTime_Int32__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t created = role ? role->CreateRoleTime : 0;
    // Cut to the day, so cycles begin at midnight whatever the hour of creation.
    const DateTime createDay = startTime.AddSeconds(double(created)).Date();
    const DateTime first = createDay.AddDays(config::GeneralValues::GetCommonConstant(kFirstCycleDay) - 1);
    const DateTime now = TimerManager::Main().GetServerTime();
    const int64_t elapsed = (now.WallMillis() - first.WallMillis()) / 1000;
    // The sign tells the two results apart: one hour before the first cycle gives -3600.
    if (elapsed < 0) return int32_t(elapsed);
    // The integer division must come before the multiplication, as it drops the part of the week
    // already gone. Ten days in, 864000 / 604800 is 1, so the end is 1 * 7 + 7 = 14 days after the
    // first day; at exactly seven days the next cycle has already begun.
    const DateTime end = first.AddDays(int(elapsed / dailycharge::kWeekSeconds * 7 + 7));
    return int32_t((end.WallMillis() - startTime.WallMillis()) / 1000);
}

// Type 3 is matched against WeekLevel and other types against DailyLevel, both range ends
// included.
const std::vector<const T_base_day_pay_reward*>& Pad_DailyChargeData::GetReward(int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_day_pay_reward*>&,
                     "__Pad_DailyChargeData__GetReward_Int32_List__Delegate", this, type);
    const int32_t level = type == 3 ? WeekLevel : DailyLevel;
    _tmpRwd.clear();
    if (const auto* table = LoadConfigManager::DayPayRewardContainer)
        for (const T_base_day_pay_reward& row : table->list)
            if (row.TYPE == type && row.MIN_LEVEL <= level && level <= row.MAX_LEVEL) _tmpRwd.push_back(&row);
    return _tmpRwd;
}

// Hands out a row of the config table, not a slot of the scratch list, so the pointer survives the
// next refill.
const T_base_day_pay_reward* Pad_DailyChargeData::FirstReward(int32_t type) {
    CORV_HOTFIX_HOOK(const T_base_day_pay_reward*, "__Pad_DailyChargeData__FirstReward_Int32_Object__Delegate", this,
                     type);
    const auto& rows = GetReward(type);
    return rows.empty() ? nullptr : rows.front();
}

bool Pad_DailyChargeData::HaveReceiveReward(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_DailyChargeData__HaveReceiveReward_Int32_Boolean__Delegate", this, id);
    return std::find(_receiveList.begin(), _receiveList.end(), id) != _receiveList.end();
}

void Pad_DailyChargeData::UpdateDailyLevel(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdateDailyLevel_Int32_Void__Delegate", this, value);
    DailyLevel = value;
}

void Pad_DailyChargeData::UpdateWeekLevel(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdateWeekLevel_Int32_Void__Delegate", this, value);
    WeekLevel = value;
}

void Pad_DailyChargeData::UpdatePayDays(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdatePayDays_Int32_Void__Delegate", this, value);
    PayDays = value;
    PostUi(dailycharge::kSendCheckRedMsg);
}

// Replaces the whole list. A part that is empty, holds other characters or overflows becomes 0 and
// keeps its place: "5,x,7" gives 5, 0, 7.
void Pad_DailyChargeData::UpdateReceiveState(const std::string& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdateReceiveState_String_Void__Delegate", this, data);
    _receiveList.clear();
    for (const std::string& part : config::SplitKeep(data, ',')) {
        int32_t v = 0;
        const char* end = part.data() + part.size();
        if (std::from_chars(part.data(), end, v).ptr != end) v = 0;
        _receiveList.push_back(v);
    }
}

// Overwrites the three marks, so a bit that is no longer set also clears its mark.
void Pad_DailyChargeData::UpdateReceiveState(int32_t flag, bool refresh) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__UpdateReceiveState_Int32_Boolean_Void__Delegate", this, flag,
                     refresh);
    DailyReceive = dailycharge::Bit(flag, kDailyBit);
    WeekReceive = dailycharge::Bit(flag, kWeekBit);
    BoxReceive = dailycharge::Bit(flag, kBoxBit);
    if (refresh) PostUi(PadDailyChargeEvents::UpdateData);
}

// Applies a claim answer at once instead of waiting for new flags. Type 1 needs the config row to
// learn which mark to set; a row of TYPE 3 has no mark and is remembered by id alone. The panel is
// told to refresh even when the id is unknown.
void Pad_DailyChargeData::HandleReceiveDayPayReward(const Com::Message::S_RECEIVE_DAY_PAY_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_DailyChargeData__HandleReceiveDayPayReward_S_RECEIVE_DAY_PAY_REWARD_Void__Delegate",
                     this, &msg);
    if (msg.type() == 1) {
        const auto* table = LoadConfigManager::DayPayRewardContainer;
        const T_base_day_pay_reward* row = table ? table->dic.Get(msg.payrewardid()) : nullptr;
        if (row) {
            _receiveList.push_back(msg.payrewardid());
            if (row->TYPE == 1) DailyReceive = true;
            else if (row->TYPE == 2) WeekReceive = true;
        } else {
            engine::LogWarningF("Pad_DailyChargeData: the claimed reward {} is no config row", msg.payrewardid());
        }
    } else if (msg.type() == 2) {
        BoxReceive = true;
    }
    PostUi(PadDailyChargeEvents::UpdateData);
}

bool Pad_DailyChargeData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_DailyChargeData__CheckSingleRed_Boolean__Delegate", this);
    const int32_t today = dailycharge::TodayPay();
    if (const T_base_day_pay_reward* r = FirstReward(1); r && !DailyReceive && today >= r->REQUIREMENT) return true;
    if (const T_base_day_pay_reward* r = FirstReward(2); r && !WeekReceive && today >= r->REQUIREMENT) return true;
    // The box depends on no charge: it lights the dot until it is taken.
    if (!BoxReceive) return true;
    // This walks the shared scratch list, so the loop body must not call GetReward or FirstReward.
    for (const T_base_day_pay_reward* r : GetReward(3))
        if (!HaveReceiveReward(r->PAY_REWARD_ID) && PayDays >= r->REQUIREMENT) return true;
    return false;
}
