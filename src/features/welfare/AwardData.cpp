/*
 * Keeps the player's state for the welfare pages: daily sign-in, online time, level and login
 * gifts, and resource retrieval. Server replies reach the handler methods, which rebuild the
 * stored lists and often post events for the pages; the Check methods read the same lists to tell
 * whether something can be claimed. The reward table is turned into one list per reward type, and
 * handlers and checks compare the player's progress with the rows' SignNum. SendDay,
 * SendLevelAndLoginAwdId and SendResourseType tie a reply to the request before it and are reset
 * once used. The end of the code picks the retrieval rewards of a day and opens two methods to the
 * scripts.
 */
#include "features/welfare/AwardData.h"

#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_instance.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/TypeRegistry.h"
#include "features/welfare/CServicesWelfareHall.h"
#include "features/welfare/Pad_WelFareData.h"
#include "features/welfare/WellfareConst.h"
#include "features/welfare/WelfareRole.h"
#include "hotfix/Hook.h"
#include "hotfix/PlainRecord.h"
#include "items/BagItem.h"
#include "platform/PlatformSdkManager.h"
#include "ui/GUIManager.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"
#include "ui/tips/ToolShowRewardTip.h"

namespace {

using E = PadNewWellFareEvents;
using IntList = AwardData::IntList;

// Entry k of the bit list of value (lowest bit first); a bit beyond the list counts as absent.
std::optional<int32_t> Bit(const std::vector<int32_t>& bits, int k) {
    // A row with SignNum 0 makes RebuildAllReward ask for entry -1, which counts as absent like a
    // bit past the end.
    if (k < 0 || size_t(k) >= bits.size()) return std::nullopt;
    return bits[size_t(k)];
}

// A sign value of 0 is the one case where the callers differ: with zeroIsEmpty the list has no
// entries, otherwise it is whatever ToBinaryList gives for 0. The length matters, because
// CheckResiger looks at no more reward entries than this list has.
std::shared_ptr<IntList> SignBits(int32_t sign, bool zeroIsEmpty) {
    if (sign == 0 && zeroIsEmpty) return std::make_shared<IntList>();
    return std::make_shared<IntList>(ExtensionMethods::ToBinaryList(sign));
}

// The table's dictionary is keyed by the id as text. The result is null while the table is not
// loaded, so callers test it before use.
const T_base_common_reward* RewardRow(int32_t id) {
    const auto* rows = LoadConfigManager::CommonRewardContainer;
    return rows ? rows->dict.Get(std::to_string(id)) : nullptr;
}

ToolShowRewardTip* RewardTip() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    return tips && tips->ToolShowReward ? tips->ToolShowReward.get() : nullptr;
}

// A missing list holds nothing, so the gift checks treat a gift as not yet taken until the
// server's list has arrived.
bool Holds(const IntList* list, int32_t id) {
    return list && std::find(list->begin(), list->end(), id) != list->end();
}

int32_t RoleLevel() { return PadHost::CurrentPlayer().level; }

}  // namespace

// --- Requests ---------------------------------------------------------------------------

void AwardData::GetHallSignInfo() {
    CORV_HOTFIX_HOOK(void, "__AwardData__GetHallSignInfo_Void__Delegate", this);
    CServicesWelfareHall::SendWelfareHallSignInfo();
}

void AwardData::SendRegist(int day) {
    CORV_HOTFIX_HOOK(void, "__AwardData__SendRegist_Int32_Void__Delegate", this, day);
    CServicesWelfareHall::SendWelfareHallSign(day);
}

// --- Config lists -----------------------------------------------------------------------

std::vector<::SignAwardConfig> AwardData::GetAwdConfigByType(int type) {
    // Copies the rows of one reward type in table order; the result is empty while the table is
    // not loaded. SignNum takes the row's REQUIREMENT, and its meaning follows the type: callers
    // compare it with a number of signs, online minutes, login days, a role level or an instance
    // id.
    CORV_HOTFIX_HOOK(std::vector<::SignAwardConfig>, "__AwardData__GetAwdConfigByType_Int32_List__Delegate", nullptr, type);
    std::vector<::SignAwardConfig> out;
    const auto* rows = LoadConfigManager::CommonRewardContainer;
    if (!rows) return out;
    for (const T_base_common_reward& row : rows->list) {
        if (row.REWARD_TYPE != type) continue;
        ::SignAwardConfig c;
        c.SignNum = row.REQUIREMENT;
        c.RewaedId = row.REWARD_ID;
        c.CostStr = row.REWARD_COST;
        c.RewardType = row.REWARD_TYPE;
        c.Viplevel = row.VIP_LEVEL;
        c.HongLi = row.HONG_LI_VIP;
        c.MonthCard = row.MONTH_CARD;
        c.items = UIUtility::GetRechargeInfo(row.REWARD);
        out.push_back(std::move(c));
    }
    return out;
}

// Each list is loaded on first use and kept (a type without rows is looked for again).
const std::vector<::SignAwardConfig>& AwardData::SignAwardConfig() {
    CORV_HOTFIX_HOOK(const std::vector<::SignAwardConfig>&, "__AwardData__get_SignAwardConfig_List__Delegate", this);
    if (_signAwardConfig.empty()) _signAwardConfig = GetAwdConfigByType(WellfareConst::REGISTER_AWD_TYPE);
    return _signAwardConfig;
}
const std::vector<::SignAwardConfig>& AwardData::SignTotalAwdConfig() {
    CORV_HOTFIX_HOOK(const std::vector<::SignAwardConfig>&, "__AwardData__get_SignTotalAwdConfig_List__Delegate", this);
    if (_signTotalAwdConfig.empty()) _signTotalAwdConfig = GetAwdConfigByType(WellfareConst::REGISTER_ALL_AWD_TYPE);
    return _signTotalAwdConfig;
}
const std::vector<::SignAwardConfig>& AwardData::OnlineAwardConfig() {
    CORV_HOTFIX_HOOK(const std::vector<::SignAwardConfig>&, "__AwardData__get_OnlineAwardConfig_List__Delegate", this);
    if (_onlineAwardConfig.empty()) _onlineAwardConfig = GetAwdConfigByType(WellfareConst::ONLINE_AWD_TYPE);
    return _onlineAwardConfig;
}
const std::vector<::SignAwardConfig>& AwardData::LevelAwardConfig() {
    CORV_HOTFIX_HOOK(const std::vector<::SignAwardConfig>&, "__AwardData__get_LevelAwardConfig_List__Delegate", this);
    if (_levelAwardConfig.empty()) _levelAwardConfig = GetAwdConfigByType(WellfareConst::LEVEL_AWD_TYPE);
    return _levelAwardConfig;
}
const std::vector<::SignAwardConfig>& AwardData::LoginAwardConfig() {
    CORV_HOTFIX_HOOK(const std::vector<::SignAwardConfig>&, "__AwardData__get_LoginAwardConfig_List__Delegate", this);
    if (_loginAwardConfig.empty()) _loginAwardConfig = GetAwdConfigByType(WellfareConst::LOGIN_AWD_TYPE);
    return _loginAwardConfig;
}

// True when the type is in the list that the NoModeTypes callback returns. Without a callback, or
// when it returns null, the answer is false.
bool AwardData::IsShowMode(int type) {
    CORV_HOTFIX_HOOK(bool, "__AwardData__IsShowMode_Int32_Boolean__Delegate", nullptr, type);
    const std::vector<int32_t>* types = NoModeTypes ? NoModeTypes() : nullptr;
    return types && std::find(types->begin(), types->end(), type) != types->end();
}

// --- Sign-in replies --------------------------------------------------------------------

void AwardData::RebuildSignReward(int32_t reward) {
    // Spreads the reward bits over a fixed 31 entries, the longest month, with day d at index d -
    // 1. Bits the value does not have become 0: a reward of 5 (binary 101) gives 1, 0, 1 and then
    // 28 zeros.
    CORV_HOTFIX_HOOK(void, "__AwardData__RebuildSignReward_Int32_Void__Delegate", this, reward);
    const std::vector<int32_t> bits = ExtensionMethods::ToBinaryList(reward);
    signReward.assign(31, 0);
    for (int k = 0; k < 31; ++k) signReward[size_t(k)] = Bit(bits, k).value_or(0);
}

// Fills signAllReward and conditions in step, one entry for each total-sign row, and returns how
// many rows the sign count has reached, taken or not. Bit SignNum - 1 marks a row as taken. With
// rows at 2, 5 and 10 signs, six signs and rewardAll 2 (binary 10), signAllReward is 1, 0, 0,
// conditions is 2, 5, 10 and the result is 2.
int AwardData::RebuildAllReward(int32_t rewardAll) {
    CORV_HOTFIX_HOOK(int, "__AwardData__RebuildAllReward_Int32_Int32__Delegate", this, rewardAll);
    const std::vector<int32_t> bits = ExtensionMethods::ToBinaryList(rewardAll);
    signAllReward.clear();
    conditions.clear();
    const int n = SignRegistCount();
    int reached = 0;
    for (const ::SignAwardConfig& r : SignTotalAwdConfig()) {
        signAllReward.push_back(Bit(bits, r.SignNum - 1).value_or(0) == 1 ? 1 : 0);
        if (n >= r.SignNum) ++reached;
        conditions.push_back(r.SignNum);
    }
    return reached;
}

void AwardData::HallSignInfoResult(const Com::Message::S_WELFARE_HALL_SIGN_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__HallSignInfoResult_S_WELFARE_HALL_SIGN_INFO_Void__Delegate", this, msg);
    LastSignTm = msg.signtime();
    signInfoList = SignBits(msg.sign(), true);
    RebuildSignReward(msg.reward());
    canGetcnt = RebuildAllReward(msg.rewardall());
    // The pages read the day, month length and sign state while handling the posts below, so
    // they are this reply's before the first post goes out.
    TimerManager& timers = TimerManager::Main();
    _lastDay = timers.ConvertIntDateTime(LastSignTm);
    Day = SignRegistCount();
    _nowData = timers.ConvertIntDateTime(timers.GetServerSeconds());
    const int year = _nowData.Year(), month = _nowData.Month();
    // The month's length is the distance from its first day to the first day of the next month.
    // December has to step into January of the following year, since there is no month 13; that
    // gives 31 days. If either date cannot be made, Dt falls back to 30.
    const std::optional<common::DateTime> next =
        common::DateTime::FromCivil(month == 12 ? year + 1 : year, month == 12 ? 1 : month + 1, 1);
    const std::optional<common::DateTime> first = common::DateTime::FromCivil(year, month, 1);
    Dt = next && first ? int32_t((*next - *first) / common::DateTime::kMsPerDay) : 30;
    // A sign time of 0 is the field's default: the role never signed, so it may sign on any day
    // (as a date it would be 1970-01-01 and refuse every January 1).
    CanSign = LastSignTm == 0 || !(_lastDay.Day() == _nowData.Day() && _lastDay.Month() == _nowData.Month());
    // The events hand out raw pointers to lists this object owns. A later reply puts a new list
    // into signInfoList and refills signReward, so a receiver that needs the values longer has to
    // copy them.
    PostUi<const IntList*, const IntList*>(E::RefreshDayReg, &signReward, signInfoList.get());
    PostUi<const IntList*, int32_t, const IntList*>(E::RefreshAllDayReg, &conditions, canGetcnt, &signAllReward);
    PostUi(E::OpenRsgistPage);
}

// Handles a successful daily sign. Only the sign bits are read from the reply, so the two reward
// lists are posted as they stood, while the reached count is worked out again because the new sign
// may have crossed a threshold. The rest prepares the tip for the reward of this sign and gives up
// quietly when a piece is missing.
void AwardData::SendRegistResult(const Com::Message::S_WELFARE_HALL_SIGN& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__SendRegistResult_S_WELFARE_HALL_SIGN_Void__Delegate", this, msg);
    signInfoList = SignBits(msg.sign(), true);
    PlatformSdkManager::SDKEventPoint("custom_active", "daily_check", "1");
    CanSign = false;
    PostUi<const IntList*, const IntList*>(E::RefreshDayReg, &signReward, signInfoList.get());
    // A value of 0 or more names the day the request was for, and -1 means none is waiting.
    // Resetting it keeps a later reply from posting the same day again.
    if (SendDay >= 0) {
        PostUi<int32_t>(E::GetResgistAwd, SendDay);
        SendDay = -1;
    }
    conditions.clear();
    int reached = 0;
    const int n = SignRegistCount();
    for (const ::SignAwardConfig& r : SignTotalAwdConfig()) {
        conditions.push_back(r.SignNum);
        // With thresholds 2, 5 and 10, going from four signs to five raises reached from 1 to 2.
        if (r.SignNum <= n) ++reached;
    }
    PostUi<const IntList*, int32_t, const IntList*>(E::RefreshAllDayReg, &conditions, reached, &signAllReward);
    const std::vector<::SignAwardConfig>& daily = SignAwardConfig();
    // The daily rows are used by position: the n-th sign shows row n - 1, so a count of 3 reads
    // index 2. A count of 0, a count past the last row or a row without items ends here, after the
    // events have gone out.
    if (n < 1 || size_t(n - 1) >= daily.size() || daily[size_t(n - 1)].items.empty()) return;
    const ::SignAwardConfig& row = daily[size_t(n - 1)];
    const BagItemPtr& first = row.items.front();
    if (!first) return;
    // The tip gets an item of its own. The one in row.items belongs to the cached daily list, and
    // doubling its Num would change the amount for each later reader.
    BagItemPtr item = BagItem::Create(BagItemType::Generic, first->ItemId);
    if (!item) return;
    item->Num = first->Num;
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    // A row with Viplevel 0 has no doubling. For a row with Viplevel 3 and an amount of 10, a VIP
    // 3 role is shown 20 and a VIP 2 role 10; without role data the plain amount is shown.
    if (row.Viplevel > 0 && role && role->viplvl >= row.Viplevel) item->Num *= 2;
    if (ToolShowRewardTip* tip = RewardTip()) tip->ShowRewardTip(item);
}

// Takes the sign bits after a made-up day, then requests the reward of the earliest day whose
// reward entry is still 0. At most one request goes out: signReward starting 1, 1, 0, 0 asks for
// day 3. The reward entries do not change here but in GetRegistAwardResult, and while signReward
// is empty nothing is requested.
void AwardData::MendeRegistResult(const Com::Message::S_WELFARE_HALL_SIGN_REPLENISH& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__MendeRegistResult_S_WELFARE_HALL_SIGN_REPLENISH_Void__Delegate", this, msg);
    signInfoList = SignBits(msg.sign(), false);
    for (size_t d = 1; d <= signReward.size(); ++d) {
        if (signReward[d - 1] != 0) continue;
        CServicesWelfareHall::SendWelfareHallSignReceive(int(d), 0);
        return;
    }
}

void AwardData::GetRegistAwardResult(const Com::Message::S_WELFARE_HALL_SIGN_RECEIVE& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__GetRegistAwardResult_S_WELFARE_HALL_SIGN_RECEIVE_Void__Delegate", this, msg);
    // The reply serves two kinds of claim. A daily mask of 1 or more rebuilds the daily entries
    // and ends the method; a mask of 0 means the total-sign mask is the one to read.
    if (msg.reward() >= 1) {
        RebuildSignReward(msg.reward());
        PostUi<const IntList*, const IntList*>(E::RefreshDayReg, &signReward, signInfoList.get());
        return;
    }
    const int reached = RebuildAllReward(msg.rewardall());
    PostUi<const IntList*, int32_t, const IntList*>(E::RefreshAllDayReg, &conditions, reached, &signAllReward);
}

// --- Online gifts -----------------------------------------------------------------------

int AwardData::OnlineMinutes() {
    // Whole minutes, rounded down: 119 seconds count as 1. Without role data the result is 0, so a
    // gift that needs at least one minute is not reached.
    CORV_HOTFIX_HOOK(int, "__AwardData__OnlineMinutes_Int32__Delegate", nullptr);
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    return role ? role->onlineSeconds / 60 : 0;
}

void AwardData::OnlineGiftStateRes(const Com::Message::S_GET_RECEIVED_ONLINE_TIME& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__OnlineGiftStateRes_S_GET_RECEIVED_ONLINE_TIME_Void__Delegate", this, msg);
    // The seconds go into the role values before the events, because CheckOnlineItem and
    // HaveOnlineRwardCanReceive take the minutes from there and not from this message.
    WelfareRole::Change([&](WelfareRoleValues& v) { v.onlineSeconds = msg.time(); });
    _onlineAwdList = std::make_shared<IntList>(msg.rewardid().begin(), msg.rewardid().end());
    PostUi<int32_t, const IntList*>(E::GetOnlineState, msg.time(), _onlineAwdList.get());
    PostUi(E::OpenOnlinePage);
}

void AwardData::OnlineGiftRes(const Com::Message::S_RECEIVE_ONLINE_TIME_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__OnlineGiftRes_S_RECEIVE_ONLINE_TIME_REWARD_Void__Delegate", this, msg);
    // The tip, the new list entry and the tracking event come only when the id is not yet in the
    // list, so a repeated reply does not show the reward twice. A reply that arrives before the
    // list exists skips all three as well, but the event for the page is posted in each case.
    if (_onlineAwdList && !Holds(_onlineAwdList.get(), msg.rewardid())) {
        OnlineGiftAwardUITips(msg.rewardid());
        _onlineAwdList->push_back(msg.rewardid());
        PlatformSdkManager::SDKEventPoint("custom_active", "online_reward", "1");
    }
    PostUi<int32_t>(E::GetOnlineGift, msg.rewardid());
}

// Shows what an online gift brought. The id has to be found both among the online rows, which give
// the minutes for the doubling rule, and in the reward table, which gives the reward text; if
// either is missing there is no tip.
void AwardData::OnlineGiftAwardUITips(int itemID) {
    CORV_HOTFIX_HOOK(void, "__AwardData__OnlineGiftAwardUITips_Int32_Void__Delegate", this, itemID);
    const std::vector<::SignAwardConfig>& online = OnlineAwardConfig();
    const auto found =
        std::find_if(online.begin(), online.end(), [itemID](const ::SignAwardConfig& c) { return c.RewaedId == itemID; });
    if (found == online.end()) return;
    const T_base_common_reward* row = RewardRow(itemID);
    if (!row) return;
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(row->REWARD);
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    // Doubling needs VIP level 6 and a gift of at least 60 minutes: 5 pieces show as 10 for a VIP
    // 6 role on the 60-minute gift, but stay 5 on a 30-minute one. It works on the items read from
    // the row just above, not on found->items.
    if (role && role->viplvl >= 6 && found->SignNum >= 60)
        for (const BagItemPtr& item : items)
            if (item) item->Num *= 2;
    if (ToolShowRewardTip* tip = RewardTip()) tip->ShowRewardTip(items, nullptr, false);
}

bool AwardData::HaveOnlineRwardCanReceive() const {
    CORV_HOTFIX_HOOK(bool, "__AwardData__HaveOnlineRwardCanReceive_Boolean__Delegate", this);
    const int minutes = OnlineMinutes();
    // Compares numbers, not ids: with rows at 10, 30 and 60 minutes and 35 minutes online, two
    // rows are reached, so one taken gift gives true and two give false. This const method reads
    // the field directly, so the rows count only after OnlineAwardConfig() has filled it; before
    // that the answer is false.
    const int reached = int(std::count_if(_onlineAwardConfig.begin(), _onlineAwardConfig.end(),
                                          [minutes](const ::SignAwardConfig& c) { return c.SignNum <= minutes; }));
    return (_onlineAwdList ? int(_onlineAwdList->size()) : 0) < reached;
}

// --- Level and login-days gifts ---------------------------------------------------------

void AwardData::GetLoginRewardInfoHandler(const Com::Message::S_GET_LOGIN_AWARDED& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__GetLoginRewardInfoHandler_S_GET_LOGIN_AWARDED_Void__Delegate", this, msg);
    WelfareRole::Change([&](WelfareRoleValues& v) { v.LoginDay = msg.loginday(); });
    _levelAndLoginAwdList = std::make_shared<IntList>(msg.hasawarded().begin(), msg.hasawarded().end());
    _hasLevelLeftMap.assign(msg.haslevelawdmap().begin(), msg.haslevelawdmap().end());
    if (OpenType == 1) {
        PostUi<const LevelLeftMap*, const IntList*>(E::SetLevelGiftState, &_hasLevelLeftMap, _levelAndLoginAwdList.get());
        PostUi(E::OpenLevelPage);
    } else if (OpenType == 2) {
        PostUi<const std::vector<::SignAwardConfig>*, const IntList*>(E::SetLoginState, &LoginAwardConfig(),
                                                                    _levelAndLoginAwdList.get());
        PostUi(E::OpenLoginPage);
    }
}

void AwardData::ReceiveLoginRewardHandler(const Com::Message::S_GET_LOGIN_REWARD_BYID& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__ReceiveLoginRewardHandler_S_GET_LOGIN_REWARD_BYID_Void__Delegate", this, msg);
    _levelAndLoginAwdList = std::make_shared<IntList>(msg.hasawarded().begin(), msg.hasawarded().end());
    // Only a welfare page's request names its gift; a reply to another sender (the login gift
    // panel) leaves the level counts as they are.
    const int32_t sent = SendLevelAndLoginAwdId;
    SendLevelAndLoginAwdId = 0;
    if (sent != 0) {
        auto entry = std::find_if(_hasLevelLeftMap.begin(), _hasLevelLeftMap.end(),
                                  [sent](const Com::Message::IntIntMapMsg& e) { return e.key() == sent; });
        // An entry for the gift gets its new count in place; a gift not listed so far is added.
        // Searching first keeps one entry for each key added here.
        if (entry != _hasLevelLeftMap.end()) {
            entry->set_value(msg.levelawdcnt());
        } else {
            Com::Message::IntIntMapMsg added;
            added.set_key(sent);
            added.set_value(msg.levelawdcnt());
            _hasLevelLeftMap.push_back(std::move(added));
        }
    }
    // Unlike the info handler above, each OpenType other than 1 posts the login event. The event
    // goes out even when sent is 0, so receivers have to accept a 0 as the gift id.
    if (OpenType == 1)
        PostUi<const LevelLeftMap*, int32_t>(E::GetLevelGift, &_hasLevelLeftMap, sent);
    else
        PostUi<int32_t, const IntList*>(E::GetLoginRes, sent, _levelAndLoginAwdList.get());
    GUIManager* ui = GUIManager::Instance();
    // The tip needs a gift named by a request and the welfare hall panel to be active, so a claim
    // made while the hall is closed changes the lists without showing a tip.
    if (sent == 0 || !ui) return;
    const engine::Ref<engine::GameObject> hall = ui->GetPanelObj("Pad_NewWellFare");
    if (hall && hall->activeInHierarchy()) AwardUITips(sent);
}

// Shows the row's amounts as they are, without the VIP doubling of OnlineGiftAwardUITips. An id
// without a reward row shows nothing.
void AwardData::AwardUITips(int itemID) {
    CORV_HOTFIX_HOOK(void, "__AwardData__AwardUITips_Int32_Void__Delegate", nullptr, itemID);
    const T_base_common_reward* row = RewardRow(itemID);
    if (!row) return;
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(row->REWARD);
    if (ToolShowRewardTip* tip = RewardTip()) tip->ShowRewardTip(items, nullptr, false);
}

// --- Red points -------------------------------------------------------------------------

bool AwardData::CheckToggleShowIndex(int index) {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckToggleShowIndex_Int32_Boolean__Delegate", this, index);
    return CheckToggleShow("Pad_NewWellFare", index);
}

int AwardData::GetGetCnt(const IntList* list) {
    CORV_HOTFIX_HOOK(int, "__AwardData__GetGetCnt_List_Int32__Delegate", nullptr, list);
    return list ? int(std::count(list->begin(), list->end(), 1)) : 0;
}

// Sign-in has something to do in three cases: today's sign is open, a day within the sign list has
// reward entry 0, or fewer total-sign gifts are taken than canGetcnt says are reached. The sign
// list's length is the limit for the second case: with three entries there, signReward 1, 1, 0
// gives true, while 1, 1, 1 does not, though the entries behind are 0.
bool AwardData::CheckResiger() const {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckResiger_Boolean__Delegate", this);
    if (CanSign) return true;
    const size_t signs = signInfoList ? signInfoList->size() : 0;
    for (size_t k = 0; k < signReward.size() && k < signs; ++k)
        if (signReward[k] == 0) return true;
    return GetGetCnt(&signAllReward) < canGetcnt;
}

// A gift is claimable when its id is not in the taken list and the login day has reached SignNum:
// a 7-day gift opens on login day 7. Without role data it is not claimable.
bool AwardData::Checklogingift(const ::SignAwardConfig& config, const IntList* awdList) {
    CORV_HOTFIX_HOOK(bool, "__AwardData__Checklogingift_Object_List_Boolean__Delegate", nullptr, &config, awdList);
    if (Holds(awdList, config.RewaedId)) return false;
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    return role && role->LoginDay >= config.SignNum;
}

bool AwardData::ChecklevelGift(const ::SignAwardConfig& config, const IntList* awdList) {
    CORV_HOTFIX_HOOK(bool, "__AwardData__ChecklevelGift_Object_List_Boolean__Delegate", nullptr, &config, awdList);
    if (Holds(awdList, config.RewaedId)) return false;
    // A negative SignNum sets no level limit. Otherwise the level has to reach it: a level 20 gift
    // is refused at 19 and open at 20.
    return !(config.SignNum >= 0 && RoleLevel() < config.SignNum);
}

bool AwardData::CheckOnlineItem(const ::SignAwardConfig& config, const IntList* awdList) {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckOnlineItem_Object_List_Boolean__Delegate", nullptr, &config, awdList);
    if (Holds(awdList, config.RewaedId)) return false;
    return OnlineMinutes() >= config.SignNum;
}

bool AwardData::CheckLogin() {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckLogin_Boolean__Delegate", this);
    for (const ::SignAwardConfig& c : LoginAwardConfig())
        if (Checklogingift(c, _levelAndLoginAwdList.get())) return true;
    return false;
}

bool AwardData::CheckLevel() {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckLevel_Boolean__Delegate", this);
    for (const ::SignAwardConfig& c : LevelAwardConfig())
        if (ChecklevelGift(c, _levelAndLoginAwdList.get())) return true;
    return false;
}

bool AwardData::CheckOnline() {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckOnline_Boolean__Delegate", this);
    for (const ::SignAwardConfig& c : OnlineAwardConfig())
        if (CheckOnlineItem(c, _onlineAwdList.get())) return true;
    return false;
}

bool AwardData::CheckDailyTicket() const {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckDailyTicket_Boolean__Delegate", this);
    const auto* welfare = PadDataManager::Get<Pad_WelFareData>("WelfareData");
    if (!welfare) return false;
    // A red point needs a ticket time that is active now and not yet received; without welfare
    // data or an active time there is none.
    const Pad_WelFareData::TicketTime* open = welfare->GetActiveTicketTime();
    return open && !open->HaveReceive;
}

// Gives one flag for each login row, in the order of LoginAwardConfig(), so index k belongs to row
// k. When the page's toggle is hidden the list keeps its length and holds only false.
std::vector<bool> AwardData::CheckAllLogin() {
    CORV_HOTFIX_HOOK(std::vector<bool>, "__AwardData__CheckAllLogin_List__Delegate", this);
    std::vector<bool> out;
    const bool open = CheckToggleShowIndex(1);
    for (const ::SignAwardConfig& c : LoginAwardConfig()) out.push_back(open && Checklogingift(c, _levelAndLoginAwdList.get()));
    return out;
}

void AwardData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__AwardData__CheckAllRedPoint_Void__Delegate", this);
    // The record is filled locally and moved into Red at the end, so code reached from the checks
    // still sees the previous state as a whole.
    NewWareRed red;
    red.ResigerRed = CheckToggleShowIndex(0) && CheckResiger();
    red.LoginRed = CheckAllLogin();
    red.LevelRed = CheckLevel();
    red.OnLineRed = CheckOnline();
    red.ResourceRedDic = CheckAllResource();
    red.DailyTicketRed = CheckDailyTicket();
    Red = std::move(red);
}

// Answers for all sections at once and stops at the first hit. Roles up to level 14 get false, so
// 15 is the first level that can show the point. Each section's toggle index stands in front of
// its check, so a hidden section neither counts nor costs a table walk; a new section needs its
// own pair here.
bool AwardData::CheckWellfareSimpleRed() {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckWellfareSimpleRed_Boolean__Delegate", this);
    if (!CheckRedCanShow() || RoleLevel() <= 14) return false;
    return (CheckToggleShowIndex(0) && CheckResiger()) || (CheckToggleShowIndex(1) && CheckLogin()) ||
           (CheckToggleShowIndex(2) && CheckLevel()) || (CheckToggleShowIndex(3) && CheckOnline()) ||
           (CheckToggleShowIndex(4) && CheckResouseBack()) || (CheckToggleShowIndex(6) && CheckDailyTicket());
}

// --- Resource retrieval -----------------------------------------------------------------

ResourceChild::ResourceInfo::ResourceInfo(const Com::Message::ResouseGetBackMsg* data) {
    if (data) UpdateInfo(*data);
}

// Returns the first row of the type in table order, or null when the table is not loaded or has no
// such row. The pointer leads into the config table, so the caller does not own it.
const T_base_common_reward* ResourceChild::ResourceInfo::GetCommonReward(int32_t type) {
    const auto* rows = LoadConfigManager::CommonRewardContainer;
    if (!rows) return nullptr;
    for (const T_base_common_reward& row : rows->list)
        if (row.REWARD_TYPE == type) return &row;
    return nullptr;
}

// Fills the record from a server entry and the first reward row of its type. Type and counts are
// set before the row is looked up, so without a row they are still current while instance, name,
// rewards and prices keep what they had. The red point checks pass withRewards false, since they
// need only counts and prices and can skip building items.
void ResourceChild::ResourceInfo::UpdateInfo(const Com::Message::ResouseGetBackMsg& data, bool withRewards) {
    RewardType = data.type();
    EnterCnt = data.enternum();
    TotalCnt = data.totalnum();
    const T_base_common_reward* row = GetCommonReward(RewardType);
    if (!row) return;
    InstanceID = row->REQUIREMENT;
    if (const auto* instances = LoadConfigManager::InstanceContainer)
        if (const T_base_instance* inst = instances->dict.Get(std::to_string(InstanceID)))
            Name = common::GameTexts::Language("copymap", "type_" + std::to_string(inst->TYPE));
    // One reward a ";"-entry, in place: an entry that makes no item stays an empty slot, so
    // the row hides that cell and the later rewards keep theirs.
    if (withRewards) {
        Rewards.clear();
        if (UIUtilityHost::GetBagItem)
            for (const std::string& part : config::SplitKeep(row->REWARD, ';'))
                Rewards.push_back(UIUtilityHost::GetBagItem(config::SplitKeep(part, ','), false));
        else
            engine::LogError("retrieval rewards not read: no reward builder installed");
    }
    // A cost of "1,500;2,20" sets GoldNum to 500 and YbNum to 20. An entry without a comma is
    // skipped, an entry with another first number is ignored, and a price the text does not name
    // keeps its earlier value.
    for (const std::string& part : config::SplitKeep(row->REWARD_COST, ';')) {
        const std::vector<std::string> f = config::SplitKeep(part, ',');
        if (f.size() < 2) continue;
        if (f[0] == "1") GoldNum = ExtensionMethods::ToInt(f[1]);
        else if (f[0] == "2") YbNum = ExtensionMethods::ToInt(f[1]);
    }
}

// Replaces the whole retrieval list and posts nothing. A null list means no reply has come yet,
// which the readers keep apart from a reply without entries. lastDayLevel is kept for
// GetLevelResouseAwd, which picks instances by it.
void AwardData::OffLineResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__OffLineResResult_S_WELFARE_HALL_RESOURCE_INFO_Void__Delegate", this, msg);
    auto list = std::make_shared<ResourceList>();
    list->reserve(100);
    list->assign(msg.instancedaytimes().begin(), msg.instancedaytimes().end());
    _levelListLeftCnt = std::move(list);
    lastDayLevel = msg.dailyactivitylevel();
}

// Returns the first entry of the type, or null when there is no list or no such entry. The pointer
// leads into the stored list and is good only until the next OffLineResResult replaces that list.
const Com::Message::ResouseGetBackMsg* AwardData::GetResourceBack(int type) const {
    CORV_HOTFIX_HOOK(const Com::Message::ResouseGetBackMsg*, "__AwardData__GetResourceBack_Int32_Object__Delegate",
                     this, type);
    if (!_levelListLeftCnt) return nullptr;
    for (const auto& e : *_levelListLeftCnt)
        if (e.type() == type) return &e;
    return nullptr;
}

// Overwrites the used count of entries already in the list and leaves their totals alone. A pair
// whose key matches no entry is dropped, and without a list there is nothing to update.
void AwardData::UpdateResourceBackLeftCnt(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data) {
    CORV_HOTFIX_HOOK(void, "__AwardData__UpdateResourceBackLeftCnt_List_Void__Delegate", this, data);
    if (!_levelListLeftCnt) return;
    for (const auto& pair : data)
        for (auto& e : *_levelListLeftCnt)
            if (e.type() == pair.key()) e.set_enternum(pair.value());
}

void AwardData::GetResResult(const Com::Message::S_WELFARE_HALL_RESOURCE_GETBACK& msg) {
    CORV_HOTFIX_HOOK(void, "__AwardData__GetResResult_S_WELFARE_HALL_RESOURCE_GETBACK_Void__Delegate", this, msg);
    // The counts are updated before the entry is read, so the event carries the numbers after this
    // retrieval. The type comes from the pending request, not from the reply, and is cleared at
    // the end; if it is not in the list no event is posted.
    UpdateResourceBackLeftCnt(msg.dailyactivityinstance());
    if (const Com::Message::ResouseGetBackMsg* e = GetResourceBack(SendResourseType))
        PostUi<int32_t, int32_t, int32_t>(E::GetResourceAwdRes, SendResourseType, e->enternum(), e->totalnum());
    SendResourseType = 0;
}

// Takeable means uses are left and one of the two currencies covers its price. With 3 of 3 used
// the answer is false whatever the role owns; with 1 of 3 used and prices 500 and 20, a role with
// no gold but 20 bndyb passes.
bool AwardData::CheckResouse(const ResourceChild::ResourceInfo* data) {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckResouse_Object_Boolean__Delegate", nullptr, data);
    if (!data) return false;
    const std::optional<WelfareRoleValues> role = WelfareRole::Values();
    if (!role || data->TotalCnt - data->EnterCnt <= 0) return false;
    return role->gold >= int64_t(data->GoldNum) || role->bndyb >= int64_t(data->YbNum);
}

// Each entry is judged on its own record: a type without a common-reward row gives an empty
// record, which is not takeable (no previous entry's prices carried over).
bool AwardData::CheckResouseBack() const {
    CORV_HOTFIX_HOOK(bool, "__AwardData__CheckResouseBack_Boolean__Delegate", this);
    if (!_levelListLeftCnt) return false;
    for (const auto& e : *_levelListLeftCnt) {
        if (!ResourceChild::ResourceInfo::GetCommonReward(e.type())) continue;
        ResourceChild::ResourceInfo info;
        info.UpdateInfo(e, false);
        if (CheckResouse(&info)) return true;
    }
    return false;
}

// The map is keyed by the instance id of the reward row, not by the entry's type. Types without a
// reward row get no key at all instead of a false, and if two entries lead to the same instance
// the later one decides.
std::map<int32_t, bool> AwardData::CheckAllResource() const {
    using Result = std::map<int32_t, bool>;
    CORV_HOTFIX_HOOK(Result, "__AwardData__CheckAllResource_Dictionary__Delegate", this);
    std::map<int32_t, bool> out;
    if (!_levelListLeftCnt) return out;
    for (const auto& e : *_levelListLeftCnt) {
        if (!ResourceChild::ResourceInfo::GetCommonReward(e.type())) continue;
        ResourceChild::ResourceInfo info;
        info.UpdateInfo(e, false);
        out[info.InstanceID] = CheckResouse(&info);
    }
    return out;
}

// Looks up the count reported for sendId and also shows the reward tip for it, so calling it is
// not a plain read. enterCnt is 0 when there is no list or no matching key; with several matches
// the last value stays and the tip is asked for each time.
void AwardData::GetLevelLeftCnt(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>* mm, int sendId,
                                int& enterCnt) {
    CORV_HOTFIX_HOOK(void, "__AwardData__GetLevelLeftCnt_List_Int32_Int32_Void__Delegate", nullptr, mm, sendId,
                     enterCnt);
    enterCnt = 0;
    if (!mm) return;
    for (const auto& pair : *mm) {
        if (pair.key() != sendId) continue;
        enterCnt = pair.value();
        AwardUITips(sendId);
    }
}

// Gives the last second of the server's current day: a day has 86400 seconds, so midnight plus
// 86399 is 23:59:59. GetLevelResouseAwd uses it as the upper limit for the update times of
// instance logs.
double AwardData::GetTimeBeforOneDay() {
    CORV_HOTFIX_HOOK(double, "__AwardData__GetTimeBeforOneDay_Double__Delegate", nullptr);
    TimerManager& timers = TimerManager::Main();
    const common::DateTime now = timers.ConvertIntDateTime(timers.GetServerSeconds());
    const common::DateTime end = now.Date().AddSeconds(86399);
    return TimerManager::ConvertDateTimeInt(end);
}

// Picks the row by counting, not by testing each row. A log counts when its instance is a row's
// SignNum, its update time is not past lastNow and its valuation is above 2. No hits give the row
// with the lowest reward id, two hits out of three rows give the third, and three hits give
// nothing. This is the next uncleared row as long as instances are cleared from the lowest up and
// have one log each. The caller's vector is left sorted.
std::optional<::SignAwardConfig> AwardData::GetSuitDiff(std::vector<::SignAwardConfig>& configs, int lastNow) {
    CORV_HOTFIX_HOOK(std::optional<::SignAwardConfig>, "__AwardData__GetSuitDiff_List_Int32_Object__Delegate", nullptr,
                     configs, lastNow);
    std::stable_sort(configs.begin(), configs.end(),
                     [](const ::SignAwardConfig& a, const ::SignAwardConfig& b) { return a.RewaedId < b.RewaedId; });
    const std::vector<Com::Message::PlayerInstanceLogMsg>* logs = InstanceLogs ? InstanceLogs() : nullptr;
    size_t step = 0;
    if (logs)
        for (const ::SignAwardConfig& c : configs)
            for (const auto& log : *logs)
                if (log.instanceid() == c.SignNum && log.updatetime() <= lastNow && log.valuation() > 2) ++step;
    if (step < configs.size()) return configs[step];
    return std::nullopt;
}

// Reports the used count through enterCnt and returns whether it is below the instance's TIMES: 2
// of 3 leaves time, 3 of 3 does not. Without a list, or without an entry of this reward type,
// nothing counts as used and the answer is true.
bool AwardData::HasTimeLeft(const T_base_instance& levelInstance, int& enterCnt) const {
    CORV_HOTFIX_HOOK(bool, "__AwardData__HasTimeLeft_T_base_instance_Int32_Boolean__Delegate", this, &levelInstance,
                     enterCnt);
    enterCnt = 0;
    if (!_levelListLeftCnt) return true;
    bool left = true;
    for (const auto& e : *_levelListLeftCnt) {
        if (e.type() != levelInstance.REWARD_TYPE) continue;
        enterCnt = e.enternum();
        left = e.enternum() < levelInstance.TIMES;
    }
    return left;
}

// Finds entries the same way as HasTimeLeft but reports their total; 0 stands for no list or no
// entry of the type.
void AwardData::GetTotalTimes(const T_base_instance& levelInstance, int& enterCnt) const {
    CORV_HOTFIX_HOOK(void, "__AwardData__GetTotalTimes_T_base_instance_Int32_Void__Delegate", this, &levelInstance,
                     enterCnt);
    enterCnt = 0;
    if (!_levelListLeftCnt) return;
    for (const auto& e : *_levelListLeftCnt)
        if (e.type() == levelInstance.REWARD_TYPE) enterCnt = e.totalnum();
}

// Builds the day's retrieval rewards in two steps. First the instance table gives the reward types
// open to the level and the server's age; then each type gives at most one row, chosen by
// GetSuitDiff and completed with instance type, total and used count. A type whose rows are all
// cleared, or whose chosen row names no known instance, is left out.
std::vector<::SignAwardConfig> AwardData::GetLevelResouseAwd() {
    CORV_HOTFIX_HOOK(std::vector<::SignAwardConfig>, "__AwardData__GetLevelResouseAwd_List__Delegate", this);
    std::vector<::SignAwardConfig> out;
    const auto* instances = LoadConfigManager::InstanceContainer;
    if (!instances) return out;
    // The day-before level on the phone; a desktop build reads the role's level now.
    const int lvl = engine::Device::Platform() == "Windows" ? RoleLevel() : lastDayLevel;
    const int today = int(GetTimeBeforOneDay());
    TimerManager& timers = TimerManager::Main();
    const int64_t openMs = timers.GetServerMilliseconds() - timers.ServerOpenTime;
    // Rounds up, so a started day counts as a whole one: 25 hours after opening is day 2, while
    // exactly 24 hours is still day 1.
    const int64_t openDays = (openMs + common::DateTime::kMsPerDay - 1) / common::DateTime::kMsPerDay;
    std::vector<int32_t> types;
    for (const T_base_instance& row : instances->list) {
        if (row.REWARD_TYPE <= 0 || row.MIN_LEVEL > lvl || lvl > row.MAX_LEVEL || openDays < row.OPEN_DAY) continue;
        // Several instances can share a reward type. Each type is kept once, in order of first
        // appearance, so the result does not hold the same reward twice.
        if (std::find(types.begin(), types.end(), row.REWARD_TYPE) == types.end()) types.push_back(row.REWARD_TYPE);
    }
    for (int32_t t : types) {
        // This is a fresh copy of the rows, so the sorting in GetSuitDiff does not touch the
        // cached lists.
        std::vector<::SignAwardConfig> configs = GetAwdConfigByType(t);
        std::optional<::SignAwardConfig> suit = GetSuitDiff(configs, today);
        if (!suit) continue;
        const T_base_instance* inst = nullptr;
        // The chosen row carries an instance id in SignNum, and the type and the counts have to
        // come from exactly that instance, not from the one that brought the reward type in above.
        for (const T_base_instance& row : instances->list)
            if (row.INSTANCE_ID == suit->SignNum) {
                inst = &row;
                break;
            }
        if (!inst) continue;
        suit->LevelType = inst->TYPE;
        int total = 0, used = 0;
        GetTotalTimes(*inst, total);
        // Only the used count is wanted here and the returned answer is dropped, so a reward with
        // no uses left is still listed and the reader compares EntetCnt with LimitCnt.
        HasTimeLeft(*inst, used);
        suit->LimitCnt = total;
        suit->EntetCnt = used;
        out.push_back(std::move(*suit));
    }
    return out;
}

namespace {

// Only the downloaded scripts work out the retrieval rewards of a day and the count of an
// instance's entries: they reach the game data manager's instance through a static-call door of
// the type's name.
class AwardDataDoor : public engine::Object {};

// The scripts hand the reported pairs as one int list, each key followed by its value (the
// protocol's pair records do not cross); no list counts as none reported.
int32_t ScriptGetLevelLeftCnt(std::vector<int32_t> pairs, int32_t sendId) {
    // An odd length means a key without a value. It is logged and answered with 0 before the loop,
    // which reads two numbers a step and would run past the end.
    if (pairs.size() % 2 != 0) {
        engine::LogError("AwardData door: GetLevelLeftCnt takes key, value pairs; got " + std::to_string(pairs.size()) +
                         " numbers");
        return 0;
    }
    google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg> mm;
    for (size_t i = 0; i < pairs.size(); i += 2) {
        Com::Message::IntIntMapMsg* pair = mm.Add();
        pair->set_key(pairs[i]);
        pair->set_value(pairs[i + 1]);
    }
    int enterCnt = 0;
    // The pairs 5, 2, 8, 1 with sendId 8 give 1. An empty list goes on as null, which leaves the
    // count at 0 and shows no tip.
    AwardData::GetLevelLeftCnt(pairs.empty() ? nullptr : &mm, sendId, enterCnt);
    return enterCnt;
}

std::vector<::SignAwardConfig> ScriptGetLevelResouseAwd() {
    AwardData* data = AwardData::Get();
    // The scripts may call before the award data exists; they then get an empty list and the log
    // tells why.
    if (!data) {
        engine::LogError("AwardData door: no award data for GetLevelResouseAwd");
        return {};
    }
    return data->GetLevelResouseAwd();
}

}  // namespace

// The scripts reach the door and its two methods by these strings, so a name changed here has to
// change in the scripts as well.
CORV_TYPE_NAMED(AwardDataDoor, engine::Object, "AwardData",
                engine::StaticMethod("GetLevelLeftCnt", &ScriptGetLevelLeftCnt),
                engine::StaticMethod("GetLevelResouseAwd", &ScriptGetLevelResouseAwd));

// A reward row as the scripts read it (its items are built from the row again where needed).
CORV_PLAIN_RECORD(SignAwardConfig, hotfix::RecordField("RewaedId", &::SignAwardConfig::RewaedId),
                  hotfix::RecordField("SignNum", &::SignAwardConfig::SignNum),
                  hotfix::RecordField("LimitCnt", &::SignAwardConfig::LimitCnt),
                  hotfix::RecordField("EntetCnt", &::SignAwardConfig::EntetCnt),
                  hotfix::RecordField("LevelType", &::SignAwardConfig::LevelType),
                  hotfix::RecordField("RewardType", &::SignAwardConfig::RewardType),
                  hotfix::RecordField("CostStr", &::SignAwardConfig::CostStr),
                  hotfix::RecordField("Viplevel", &::SignAwardConfig::Viplevel),
                  hotfix::RecordField("HongLi", &::SignAwardConfig::HongLi),
                  hotfix::RecordField("MonthCard", &::SignAwardConfig::MonthCard));
