/*
 * Keeps the welfare panel's state: reward rows picked from the config tables, the last full
 * offline report and the day's ticket windows. InitData fills the row lists; the server replies
 * then arrive through the message methods, which change the role through WelfareRole or the
 * windows here, and some post a UI event afterwards. The row lists hold borrowed pointers into the
 * config containers. The ticket queries find nothing until UpdateReceiveReward has built the
 * windows, and they judge them by server time.
 */
#include "features/welfare/Pad_WelFareData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_offline_exp.h"
#include "engine/Log.h"
#include "features/welfare/WelfareRole.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/welfare_hall.pb.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"

namespace {

// The message handlers and the tips look the object up by this same string, so a change here must
// be made there too.
const PadDataManager::Registration<Pad_WelFareData> kRegistration("WelfareData");

// The ext constant whose value lists the daily ticket windows.
constexpr int32_t kTicketWindows = 4;

// Returns pointers to the container's own rows, in table order, so they hold only as long as those
// rows stay in place. An unloaded table gives an empty list.
std::vector<const T_base_common_reward*> RewardsOfType(int32_t type) {
    std::vector<const T_base_common_reward*> out;
    if (const auto* rows = LoadConfigManager::CommonRewardContainer)
        for (const T_base_common_reward& row : rows->list)
            if (row.REWARD_TYPE == type) out.push_back(&row);
    return out;
}

}  // namespace

Pad_WelFareData::Pad_WelFareData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

void Pad_WelFareData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFareData__InitData_Void__Delegate", this);
    DailyAward = RewardsOfType(3);
    UpgradePackList = RewardsOfType(22);
    OnlineRewardList = RewardsOfType(14);
    // The lists above are replaced by assignment, but this one is appended to; without the clear,
    // a second InitData would double its rows.
    OfflineRewardList.clear();
    if (const auto* rows = LoadConfigManager::offLineExpContainer)
        for (const T_base_offline_exp& row : rows->list) OfflineRewardList.push_back(&row);
}

const T_base_offline_exp* Pad_WelFareData::GetOfflineExpInfo(int lvl) const {
    CORV_HOTFIX_HOOK(const T_base_offline_exp*, "__Pad_WelFareData__GetOfflineExpInfo_Int32_Object__Delegate", this,
                     lvl);
    // Both ends of a range count: with LEVEL_MIN 10 and LEVEL_MAX 20, level 20 matches and 21
    // moves on. The first match wins, and a level outside every range gives null.
    for (const T_base_offline_exp* row : OfflineRewardList)
        if (row->LEVEL_MIN <= lvl && lvl <= row->LEVEL_MAX) return row;
    return nullptr;
}

bool Pad_WelFareData::HasOffLineAward() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_WelFareData__HasOffLineAward_Boolean__Delegate", this);
    const std::optional<RoleOffline> role = RoleOfflineTimes ? RoleOfflineTimes() : std::nullopt;
    // The order matters: the role and offlineMsg are tested before they are read. Reports of type
    // 1 or 2 never set offlineMsg, so they alone cannot make an award wait.
    return role && role->useOffineTm > 0 && firstShowOff && offlineMsg && offlineMsg->offlineitemmap_size() > 0;
}

void Pad_WelFareData::CheckOfflineExpRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFareData__CheckOfflineExpRed_Void__Delegate", this);
    const std::optional<RoleOffline> role = RoleOfflineTimes ? RoleOfflineTimes() : std::nullopt;
    // Assigned in both directions, so a missing role or a zero total also turns the dot off.
    offlineExpRed = role && role->SumExitTime > 0;
}

void Pad_WelFareData::WelfareHallOfflineGetBack(const Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFareData__WelfareHallOfflineGetBack_S_WELFARE_HALL_OFFLINE_GETBACK_Void__Delegate",
                     this, msg);
    // The total must be zeroed before the red check below, which reads the role's times afresh and
    // would otherwise leave the dot on.
    WelfareRole::Change([](WelfareRoleValues& v) { v.SumExitTime = 0; });
    if (auto* data = PadDataManager::Get<Pad_WelFareData>("WelfareData")) data->CheckOfflineExpRed();
}

void Pad_WelFareData::GetOfflineRes(const Com::Message::S_OFFLINE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFareData__GetOfflineRes_S_OFFLINE_INFO_Void__Delegate", this, msg);
    switch (msg.type()) {
        case 1: {
            WelfareRole::Change([&msg](WelfareRoleValues& v) { v.OfflineTime = msg.offlinetime(); });
            // Rounded to the nearest hour: 5399 s is 1 hour, 5400 s is 2.
            const int hours = int(double(msg.offlinetime()) / 3600.0 + 0.5);
            std::string text = common::GameTexts::Language("common", "AddOfflineTm");
            // Only the first {0} is filled in; a text without the placeholder is shown unchanged.
            if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(hours));
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
            PostUi(kUpdateOfflineTime);
            break;
        }
        case 2:
            // The server's word on the auto-sell switch: the settings panel sets its toggle from it.
            WelfareRole::Change([&msg](WelfareRoleValues& v) { v.OfflineSellEqp = msg.selleqp(); });
            // Posted even when there is no role and Change wrote nothing.
            PostUi(kUpdateOfflineSellEqp);
            break;
        default: {
            // The message is only borrowed for this call, so a copy is kept. The local pointer
            // holds that copy through the post even if offlineMsg is replaced meanwhile;
            // afterwards it lives until the next such report.
            auto kept = std::make_shared<Com::Message::S_OFFLINE_INFO>(msg);
            offlineMsg = kept;
            WelfareRole::Change([&msg](WelfareRoleValues& v) { v.OfflineTime = msg.offlinetime(); });
            PostUi<const Com::Message::S_OFFLINE_INFO*>(kOfflineRes, kept.get());
            break;
        }
    }
}

Pad_WelFareData::TicketTime::TicketTime(const std::string& value) {
    const std::vector<std::string> pieces = config::SplitKeep(value, ',');
    // Leaving here keeps the defaults: no start, no end and reward 0, which CheckTime reports as
    // already over.
    if (pieces.size() != 5) return;
    int v[5];
    for (size_t i = 0; i < 5; ++i) v[i] = ExtensionMethods::ToInt(pieces[i]);
    if (v[0] < 0 || v[0] > 23 || v[2] < 0 || v[2] > 23 || v[1] < 0 || v[1] > 59 || v[3] < 0 || v[3] > 59) {
        engine::LogErrorF("Pad_WelFareData: daily ticket window '{}' has a time of day out of range; it never opens",
                          value);
        return;
    }
    // Both ends get the date of the current server day, so a window cannot cross midnight and goes
    // stale the next day until UpdateReceiveReward builds it again.
    const common::DateTime day = TimerManager::Main().GetServerTime().Date();
    // For "9,30,11,0,5" the start is 9 * 3600 + 30 * 60 = 34200 s, added as 34200000 ms; the end
    // is 39600000 ms and the reward id 5.
    StartTime = day.AddMilliseconds((int64_t(v[0]) * 3600 + v[1] * 60) * 1000);
    EndTime = day.AddMilliseconds((int64_t(v[2]) * 3600 + v[3] * 60) * 1000);
    RewardID = v[4];
}

int Pad_WelFareData::TicketTime::CheckTime(common::DateTime dt) const {
    CORV_HOTFIX_HOOK(int, "__Pad_WelFareData_TicketTime__CheckTime_DateTime_Int32__Delegate", this, dt);
    // A malformed window lies in the far past: it is never open.
    if (!StartTime || !EndTime) return 1;
    if (dt < *StartTime) return -1;
    // The end is a moment, not a whole minute: with an end of 11:00, 11:00:00 is still inside and
    // 11:00:30 is after it.
    if (dt > *EndTime) return 1;
    return 0;
}

void Pad_WelFareData::UpdateReceiveReward(const std::string& strvalue) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFareData__UpdateReceiveReward_String_Void__Delegate", this, strvalue);
    // Clearing drops the old received marks and invalidates pointers handed out by
    // GetActiveTicketTime.
    _ticketTime.clear();
    for (const std::string& piece : config::SplitKeep(config::GeneralValues::GetCommonConstantExt(kTicketWindows), ';'))
        _ticketTime.emplace_back(piece);
    // Marks can only be set once the windows exist. A value of "101,103" marks every window with
    // reward 101 or 103; ids without a window are ignored.
    for (const std::string& piece : config::SplitKeep(strvalue, ',')) {
        const int32_t id = ExtensionMethods::ToInt(piece);
        for (TicketTime& t : _ticketTime)
            if (t.RewardID == id) t.HaveReceive = true;
    }
}

void Pad_WelFareData::HandleReceiveDailyTicket(const Com::Message::S_RECEIVE_DAILY_TICKET& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_WelFareData__HandleReceiveDailyTicket_S_RECEIVE_DAILY_TICKET_Void__Delegate", this,
                     msg);
    for (TicketTime& t : _ticketTime)
        if (t.RewardID == msg.rewardid()) t.HaveReceive = true;
    PlatformSdkManager::SDKEventPoint("custom_active", "daily_ticket", "1");
    PostUi(kUpdateDailyTicket);
}

const Pad_WelFareData::TicketTime* Pad_WelFareData::GetActiveTicketTime() const {
    CORV_HOTFIX_HOOK(const Pad_WelFareData::TicketTime*, "__Pad_WelFareData__GetActiveTicketTime_Object__Delegate",
                     this);
    if (_ticketTime.empty()) return nullptr;
    const common::DateTime now = TimerManager::Main().GetServerTime();
    // The first open window in configured order wins, whether or not its ticket was received, so
    // callers must look at HaveReceive themselves.
    for (const TicketTime& t : _ticketTime)
        if (t.CheckTime(now) == 0) return &t;
    return nullptr;
}

int32_t Pad_WelFareData::GetActiveTicketReward() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_WelFareData__GetActiveTicketReward_Int32__Delegate", this);
    if (_ticketTime.empty()) return 0;
    const common::DateTime now = TimerManager::Main().GetServerTime();
    // Takes the first window that is not over, so the configured order should follow the clock.
    // With 12:00-13:00 for reward 101 and 18:00-19:00 for 102, 10:00 gives 101 and 15:00 gives
    // 102.
    for (const TicketTime& t : _ticketTime) {
        if (t.CheckTime(now) > 0) continue;
        if (t.RewardID != 0) return t.RewardID;
        // A current or coming window without a reward id ends the search; the last window's reward
        // is used, as it is once all windows are over.
        break;
    }
    return _ticketTime.back().RewardID;
}
