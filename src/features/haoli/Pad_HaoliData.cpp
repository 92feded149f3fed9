/*
 * Keeps the client's copy of the gift hub's state and works out from it which tabs show a red dot.
 * InitData sorts the config tables into lists per page; server answers then update states by id
 * and post a UI message, after which panels can read the new values here. Page windows are
 * computed again from the server clock at each check, and CheckCanGetRed joins window, tab
 * visibility and claim state into Reds. State 2 stands for a claimed reward in the invest,
 * seven-day, charge and money-box data. The lists point into the config tables, which must
 * therefore outlive them.
 */
#include "features/haoli/Pad_HaoliData.h"

#include <charconv>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/TimerManager.h"
#include "config/ConfigTextForms.h"
#include "config/DataBase.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_pay_reward.h"
#include "config/tables/T_base_pay_shop.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/HaoliLinks.h"
#include "features/haoli/HaoliType.h"
#include "features/haoli/Pad_FirstChargeData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleUiEvents.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "protocol/proto/recharge_shop.pb.h"
#include "protocol/proto/vip.pb.h"
#include "protocol/proto/daily_activity.pb.h"
#include "session/LoginSession.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "ui/utility/UIUtilityHost.h"
#include "world/entity/PlayerManager.h"

using common::DateTime;

namespace {

constexpr int64_t kMsPerSecond = 1000;
// Used in two ways: as a window length it means the page has no end, and as a shop item's
// remaining count it keeps the item from lighting the red dot.
constexpr int32_t kNoEnd = 999;

// Config keys of the page windows: start day and length, ext constants.
constexpr int32_t kSevenStart = 9, kSevenLength = 10, kRoveGate = 11, kRoveStart = 12, kRoveLength = 13,
                  kCircusStart = 14, kCircusLength = 15, kChargeStart = 16, kChargeLength = 17, kCostStart = 200,
                  kCostLength = 201, kLastChargeIds = 68, kTotalChargeDays = 71;

void Post(PadHaoliEvents id) { PostUi(id); }
void PostCheckRed() { PostUi(RoleUiEvents::SendCheckRedMsg); }

// Null while there is no character; the role is read afresh at each call, so callers must test it
// each time.
const RoleInfo* Role() { return PlayerManager::characterInfo; }

// Takes the pointer by reference and clears it after giving the item back, so releasing the same
// slot twice does nothing the second time.
void Release(BagItemPtr& item) {
    if (item) BagItemEntity::Release(item);
    item.reset();
}

// Null means either that the table is not loaded or that the id has no row; callers do not tell
// the two apart.
const T_base_common_reward* CommonReward(int32_t id) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    return table ? table->GetReward(id) : nullptr;
}

// This table is keyed by text, so id 12 is looked up as "12".
const T_base_pay_reward* PayReward(int32_t id) {
    const auto* table = LoadConfigManager::PayRewardContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// The bag items of a reward text: records split at ';', fields at ','. A record of fewer than
// three fields or one that gives no item is left out (logged).
std::vector<BagItemPtr> RewardItems(const std::string& text) {
    std::vector<BagItemPtr> out;
    if (!UIUtilityHost::GetBagItem) {
        engine::LogError("Pad_HaoliData: no reward builder installed");
        return out;
    }
    // The text "1,5,10;1,6,2;" splits into two records and an empty piece after the last ';',
    // which the next line drops without a warning.
    for (const std::string& record : config::SplitKeep(text, ';')) {
        if (record.empty()) continue;
        std::vector<std::string> fields = config::SplitKeep(record, ',');
        if (fields.size() < 3) {
            engine::LogWarningF("Pad_HaoliData: reward record '{}' has fewer than three fields, skipped", record);
            continue;
        }
        // A builder that returns null adds nothing, so the list can be shorter than the number of
        // records.
        if (BagItemPtr item = UIUtilityHost::GetBagItem(fields, false)) out.push_back(std::move(item));
    }
    return out;
}

// An empty list opens no tip, which lets callers pass the result of RewardItems on without testing
// it.
void ShowItems(const std::vector<BagItemPtr>& items) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && tips->ToolShowReward && !items.empty()) tips->ToolShowReward->ShowRewardTip(items, nullptr, false);
}

void ShowItem(const BagItemPtr& item) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && tips->ToolShowReward && item) tips->ToolShowReward->ShowRewardTip(item);
}

// An ext constant read as an int; nullopt (logged) when the key is missing.
std::optional<int32_t> ExtInt(int32_t key) {
    // The key is tested first so that a missing constant can be told from one whose value is 0.
    if (!config::GeneralValues::HasCommonConstantExt(key)) {
        engine::LogErrorF("Pad_HaoliData: ext constant {} is missing", key);
        return std::nullopt;
    }
    return ExtensionMethods::ToInt(config::GeneralValues::GetCommonConstantExt(key));
}

std::optional<int32_t> Constant(int32_t key) {
    if (!config::GeneralValues::HasCommonConstant(key)) {
        engine::LogErrorF("Pad_HaoliData: constant {} is missing", key);
        return std::nullopt;
    }
    return config::GeneralValues::GetCommonConstant(key);
}

// A comma list of ids, each read as an int (0 for what is none), so "" holds the single id 0.
std::vector<int32_t> IdList(const std::string& text) {
    std::vector<int32_t> ids;
    // "101,x,103" becomes 101, 0, 103: a bad entry keeps its place as 0 and is not dropped.
    for (const std::string& item : config::SplitKeep(text, ',')) ids.push_back(ExtensionMethods::ToInt(item));
    return ids;
}

// Negative when to lies before from. The division cuts towards zero, so 1999 ms gives 1 and -500
// ms gives 0.
int64_t WholeSeconds(DateTime from, DateTime to) { return (to.WallMillis() - from.WallMillis()) / kMsPerSecond; }

bool Contains(const std::vector<int32_t>& ids, int32_t id) {
    for (int32_t v : ids)
        if (v == id) return true;
    return false;
}

// The recharge product of a charge type for the running store channel.
const Rechargeinfo* RechargeOf(const char* chargeType) {
    const DataBase* db = LoginSession::database();
    if (!db) return nullptr;
    // The first match wins. The pointer returned refers to the database's own list and is valid no
    // longer than that list.
    for (const Rechargeinfo& r : db->RechargesAll)
        if (r.chargeType == chargeType && r.SDKType == Pad_HaoliData::StoreChannel()) return &r;
    return nullptr;
}

}  // namespace

// Gives an empty text while there is no login session.
std::string Pad_HaoliData::StoreChannel() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_HaoliData__StoreChannel_String__Delegate", nullptr);
    return LoginSession::instance ? LoginSession::instance->SdkType : std::string();
}

namespace {

// The fifteen first-visit flags and their defaults, in their stored order.
constexpr std::pair<std::string_view, bool> kFlagDefaults[] = {
    {"qishi", true},           {"hongli", false},       {"touzi", false},     {"chongzhi", false},
    {"baoxiang", false},       {"qiri", false},         {"lunpan", false},    {"liulang", false},
    {"maxituan", false},       {"lianxuchongzhi", false}, {"chaozhilibao", false}, {"leichongA", false},
    {"leichongB", false},      {"shouchong", false},    {"xiaohao", false},
};

// Accepts a text only when the whole of it is one number: "1" passes, while "", "1x", " 1" and a
// value beyond 32 bits give nullopt. InitPlayPrefsData uses it so that a damaged saved flag leaves
// the default in place.
std::optional<int32_t> StrictInt(std::string_view s) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

}  // namespace

// starttime is the Unix epoch as a local time. Role and server times are offsets from it, in
// seconds or milliseconds, and are turned into dates by adding them to it.
Pad_HaoliData::Pad_HaoliData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)),
      starttime(DateTime::LocalFromUtcMillis(0)) {
    BoxRewards.reserve(10);
    RoveData.reserve(50);
    CircusData.reserve(50);
    ChargeData.reserve(50);
    _receiveLastCharge.reserve(100);
    _tmpgiftList.reserve(100);
    _receiveDayReward.reserve(1000);
    _tmpchargeList.reserve(100);
    // Equality with starttime marks the creation date as not worked out yet; GetCurCreateDay tests
    // for exactly this.
    _createDate = starttime;
}

// The bag items in these two containers belong to this object and must be given back through
// Release.
Pad_HaoliData::~Pad_HaoliData() {
    for (BagItemPtr& item : BoxRewards) Release(item);
    for (auto& [id, item] : SevenRewards) Release(item);
}

// The server clock counts milliseconds from the epoch, so the sum is the server's present moment
// as a local time.
DateTime Pad_HaoliData::Now() const {
    CORV_HOTFIX_HOOK(DateTime, "__Pad_HaoliData__Now_DateTime__Delegate", this);
    return starttime.AddMilliseconds(TimerManager::Main().GetServerMilliseconds());
}

// ---------------------------------------------------------------------------------------------
// Game-data start

void Pad_HaoliData::InitData() {
    // May run again: each list is cleared before it is filled, so no row appears twice.
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__InitData_Void__Delegate", this);
    CServicesHaoli::SendGetSevenPackageInfo();
    CServicesHaoli::SendGetLeiChongInfo(1);
    RoveData.clear();
    CircusData.clear();
    if (const auto* shops = LoadConfigManager::PayShopContainer) {
        for (const T_base_pay_shop& row : shops->list) {
            // Rows with another ACTIVE_ID belong to neither shop page and are left out.
            if (row.ACTIVE_ID == 0) RoveData.push_back(&row);
            if (row.ACTIVE_ID == 1) CircusData.push_back(&row);
        }
    }
    // The items go back before the map is cleared; afterwards nothing would refer to them any
    // more.
    for (auto& [id, item] : SevenRewards) Release(item);
    SevenRewards.Clear();
    ChargeData.clear();
    SevenRewardState.Clear();
    if (const auto* pays = LoadConfigManager::PayRewardContainer) {
        for (const T_base_pay_reward& row : pays->list) {
            // Both charge types share one list, so each reader has to filter by TYPE: 3 for the
            // charge page, 4 for the cost page.
            if (row.TYPE == 3 || row.TYPE == 4) {
                ChargeData.push_back(&row);
            } else if (row.TYPE == 2) {
                // Set before the reward is read, so a package whose reward cannot be built still
                // counts in GetNextReward and HaveReceiveSevenReward.
                SevenRewardState.Set(row.ID, 0);
                const T_base_common_reward* reward = CommonReward(ExtensionMethods::ToInt(row.REWARD_ID));
                if (!reward) {
                    engine::LogErrorF("Pad_HaoliData: seven-day package {} names the missing reward {}", row.ID,
                                      row.REWARD_ID);
                    continue;
                }
                // A seven-day package holds one record: its text is split at ',' only.
                std::vector<std::string> fields = config::SplitKeep(reward->REWARD, ',');
                if (fields.size() < 3 || !UIUtilityHost::GetBagItem) {
                    engine::LogErrorF("Pad_HaoliData: seven-day package {} has no readable reward", row.ID);
                    continue;
                }
                BagItemPtr item = UIUtilityHost::GetBagItem(fields, false);
                // A repeated row ID replaces the earlier item, which has to be released first.
                if (BagItemPtr* held = SevenRewards.Find(row.ID)) Release(*held);
                // The builder's result is stored even when null; Release and ShowItem both pass
                // over a null item.
                SevenRewards.Set(row.ID, item);
            }
        }
    }
    // Fills the remaining page lists from the common reward table.
    InitGiftPack();
}

// Groups reward rows by day: types 720 to 740 go to the gift packs, 750 and 760 to the two
// total-charge pages.
void Pad_HaoliData::InitGiftPack() {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__InitGiftPack_Void__Delegate", this);
    _giftPackData.Clear();
    _totalChargeDataA.Clear();
    _totalChargeDataB.Clear();
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    // The maps are already cleared here, so without the table the pages are empty and hold no old
    // rows.
    if (!rewards) return;
    auto add = [](common::OrderedMap<int32_t, std::vector<const T_base_common_reward*>>& to, int32_t day,
                  const T_base_common_reward* row) {
        std::vector<const T_base_common_reward*>* list = to.Find(day);
        if (!list) {
            std::vector<const T_base_common_reward*> fresh;
            fresh.reserve(100);
            to.Set(day, std::move(fresh));
            // Looked up again because the new list was moved into the map; the push below must
            // reach the stored one.
            list = to.Find(day);
        }
        list->push_back(row);
    };
    for (const T_base_common_reward& row : rewards->list) {
        // Gift packs carry the day as a number in REQUIREMENT, total-charge rows as the first
        // field of a text.
        switch (row.REWARD_TYPE) {
            case 720:
            case 730:
            case 740: add(_giftPackData, row.REQUIREMENT, &row); break;
            case 750:
            case 760: {
                const std::vector<std::string> req = config::SplitKeep(row.REQUIREMENT_STR, ',');
                // With a requirement of "3,500" the row is filed under day 3; the second field is
                // the amount that CheckTotalCharge compares with today's payment.
                const int32_t day = req.empty() ? 0 : ExtensionMethods::ToInt(req.front());
                add(row.REWARD_TYPE == 750 ? _totalChargeDataA : _totalChargeDataB, day, &row);
                break;
            }
            default: break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Server answers

void Pad_HaoliData::HandleWeekCardBuy(const Com::Message::S_WEEKCARD_BUY& msg) {
    // End time and state are stored before the posts, so a page that redraws on the message reads
    // the new card.
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleWeekCardBuy_S_WEEKCARD_BUY_Void__Delegate", this, &msg);
    _weekEndTime = msg.weekcardtime();
    WeekCardState = msg.weekstate();
    Post(PadHaoliEvents::UpdateCard);
    PostCheckRed();
    PlatformSdkManager::SDKEventPoint("custom_money_change", "benefit", "1");
}

// Works as the week card's answer does, on the month card's two fields.
void Pad_HaoliData::HandleMonthCardBuy(const Com::Message::S_MONTHCARD_BUY& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleMonthCardBuy_S_MONTHCARD_BUY_Void__Delegate", this, &msg);
    _monthEndTime = msg.monthcardtime();
    MonthCardState = msg.monthstate();
    Post(PadHaoliEvents::UpdateCard);
    PostCheckRed();
    PlatformSdkManager::SDKEventPoint("custom_money_change", "benefit", "1");
}

// This answer brings the states alone; the end times stay as SetEndTime or a purchase left them.
void Pad_HaoliData::HandleCardInfo(const Com::Message::S_CARD_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleCardInfo_S_CARD_INFO_Void__Delegate", this, &msg);
    WeekCardState = msg.weekstate();
    MonthCardState = msg.monthstate();
    Post(PadHaoliEvents::UpdateCard);
}

void Pad_HaoliData::HandleGetCardReward(const Com::Message::S_GET_CARD_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetCardReward_S_GET_CARD_REWARD_Void__Delegate", this, &msg);
    // Type 1 updates the week card and type 2 the month card. For another type both states stay,
    // but the page is still told to refresh.
    if (msg.type() == 1) WeekCardState = msg.weekstate();
    if (msg.type() == 2) MonthCardState = msg.monthstate();
    Post(PadHaoliEvents::UpdateCard);
}

// The end time is in seconds since the epoch, the unit GetRedCardLeftTime compares it in.
void Pad_HaoliData::HandleHongliVipBuy(const Com::Message::S_HONGLIVIP_BUY& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleHongliVipBuy_S_HONGLIVIP_BUY_Void__Delegate", this, &msg);
    RedCardEndTime = msg.honglivipendtime();
    Post(PadHaoliEvents::UpdateHongliFunBtnlab);
    PostCheckRed();
}

void Pad_HaoliData::HandleGetHongliReward(const Com::Message::S_GET_HONGLI_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetHongliReward_S_GET_HONGLI_REWARD_Void__Delegate", this, &msg);
    // A value of 1 means today's reward is taken, which also turns off the dot in CheckRedCard.
    RedCardDailyState = msg.hongliget() == 1;
    if (RedCardDailyState) {
        // The tip's items come from config row 1302, not from the message. If the row is missing,
        // the button still updates below.
        if (const T_base_common_reward* row = CommonReward(1302))
            ParseReward(row->REWARD);
        else
            engine::LogError("Pad_HaoliData: the red card's reward row 1302 is missing");
    }
    Post(PadHaoliEvents::UpdateHongliFunBtnlab);
}

void Pad_HaoliData::HandleLevelInvestInfo(const Com::Message::S_REBATE_HALL_LEVEL_INVEST_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleLevelInvestInfo_S_REBATE_HALL_LEVEL_INVEST_INFO_Void__Delegate",
                     this, &msg);
    // Both maps are replaced as a whole, so a plan or level the server leaves out is gone
    // afterwards. A plan counts as bought when its value is 1.
    _haveInvest.Clear();
    for (const auto& e : msg.typestate()) _haveInvest.Set(e.key(), e.value() == 1);
    InvestSateList.Clear();
    for (const auto& e : msg.levelstate()) InvestSateList.Set(e.key(), e.value());
    Post(PadHaoliEvents::UpdateInvest);
}

// Nothing is read from the answer itself; the new state arrives with the info requested here.
void Pad_HaoliData::HandleLevelInvest(const Com::Message::S_REBATE_HALL_LEVEL_INVEST& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleLevelInvest_S_REBATE_HALL_LEVEL_INVEST_Void__Delegate", this,
                     &msg);
    CServicesHaoli::SendLevelInvestInfo();
}

void Pad_HaoliData::HandleLevelInvestReceive(const Com::Message::S_REBATE_HALL_LEVEL_INVEST_RECEIVE& msg) {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_HaoliData__HandleLevelInvestReceive_S_REBATE_HALL_LEVEL_INVEST_RECEIVE_Void__Delegate",
                     this, &msg);
    // The claimed level is marked locally, so the page can refresh without waiting for another
    // answer.
    InvestSateList.Set(msg.level(), 2);
    Post(PadHaoliEvents::UpdateInvest);
    // With states 10:2 and 20:1 the loop returns at level 20. When the last open level turns 2, it
    // runs through and the plans are requested again.
    for (const auto& [level, state] : InvestSateList)
        if (state != 2) return;
    CServicesHaoli::SendLevelInvestInfo();
}

void Pad_HaoliData::HandleMorePayInfo(const Com::Message::S_MORE_PAY_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleMorePayInfo_S_MORE_PAY_INFO_Void__Delegate", this, &msg);
    HaveReceiveBoxReward = msg.state() == 2;
    // The old box items are released before the list is replaced, as this object owns them.
    for (BagItemPtr& item : BoxRewards) Release(item);
    BoxRewards.clear();
    if (const T_base_common_reward* row = CommonReward(msg.rewardid()))
        BoxRewards = RewardItems(row->REWARD);
    else
        engine::LogErrorF("Pad_HaoliData: the money box names the missing reward {}", msg.rewardid());
    // Posted even when the reward row is missing; the box list is then empty.
    Post(PadHaoliEvents::UpdateBaoxiang);
}

void Pad_HaoliData::HandleGetMorePayReward(const Com::Message::S_GET_MORE_PAY_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetMorePayReward_S_GET_MORE_PAY_REWARD_Void__Delegate", this, &msg);
    HaveReceiveBoxReward = msg.state() == 2;
    // Shows the items HandleMorePayInfo stored, so that answer must have come first for a tip to
    // appear.
    if (HaveReceiveBoxReward) ShowItems(BoxRewards);
    Post(PadHaoliEvents::UpdateBaoxiang);
}

void Pad_HaoliData::HandlePayShopInfo(const Com::Message::S_PAY_SHOP_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandlePayShopInfo_S_PAY_SHOP_INFO_Void__Delegate", this, &msg);
    // Entries are merged into the map: a shop item the answer does not name keeps its earlier
    // count.
    for (const auto& e : msg.itemmap()) RoveLimitData.Set(e.key(), e.value());
    Post(PadHaoliEvents::UpdateRove);
}

void Pad_HaoliData::HandleBuyPayShopItem(const Com::Message::S_BUY_PAY_SHOP_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleBuyPayShopItem_S_BUY_PAY_SHOP_ITEM_Void__Delegate", this, &msg);
    // Takes the new count from the answer instead of subtracting one here.
    RoveLimitData.Set(msg.shopid(), msg.limitnum());
    Post(PadHaoliEvents::UpdateRove);
}

void Pad_HaoliData::HandleGetLoginShopInfo(const Com::Message::S_GET_LOGIN_SHOP_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetLoginShopInfo_S_GET_LOGIN_SHOP_INFO_Void__Delegate", this, &msg);
    // Merged in the same way as the rove counts, into the circus page's own map.
    for (const auto& e : msg.itemmap()) CircusLimitData.Set(e.key(), e.value());
    Post(PadHaoliEvents::UpdateCircus);
}

void Pad_HaoliData::HandleBuyLoginShopItem(const Com::Message::S_BUY_LOGIN_SHOP_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleBuyLoginShopItem_S_BUY_LOGIN_SHOP_ITEM_Void__Delegate", this, &msg);
    CircusLimitData.Set(msg.shopid(), msg.limitnum());
    Post(PadHaoliEvents::UpdateCircus);
}

void Pad_HaoliData::HandleGetSevenPackageInfo(const Com::Message::S_GET_SEVEN_PACKAGE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetSevenPackageInfo_S_GET_SEVEN_PACKAGE_INFO_Void__Delegate", this,
                     &msg);
    // States must be stored first, because the next test reads them.
    UpdateRewardState(msg.rewardstatemap());
    // SevenReceivePassDay is worked out once no package is left open; until then it keeps its
    // value.
    if (HaveReceiveSevenReward()) {
        // The local day after the last claim has begun.
        const DateTime nextDay = starttime.AddSeconds(double(msg.gettime())).AddDays(1).Date();
        // A claim at 22:00 gives the following 00:00 as nextDay. Two hours before it the
        // difference is 7200 and the flag is false; from midnight on it is 0 or less and the flag
        // is true.
        SevenReceivePassDay = GetMidTime(Now(), nextDay).ToSeconds() <= 0;
    }
    Post(PadHaoliEvents::UpdateSevenDay);
}

void Pad_HaoliData::HandleGetSevenPackageReward(const Com::Message::S_GET_SEVEN_PACKAGE_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetSevenPackageReward_S_GET_SEVEN_PACKAGE_REWARD_Void__Delegate",
                     this, &msg);
    // Must come before UpdateRewardState: the tips compare the answer with the old states, and
    // after the update no difference would be left to show.
    SevenPackageRewardTips(msg.rewardstatemap());
    UpdateRewardState(msg.rewardstatemap());
    Post(PadHaoliEvents::UpdateSevenDay);
}

void Pad_HaoliData::HandleGetNiudanInfo(const Com::Message::S_GET_NIUDAN_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetNiudanInfo_S_GET_NIUDAN_INFO_Void__Delegate", this, &msg);
    EggLeftTimes = msg.niudannum();
    Post(PadHaoliEvents::UpdateEgg);
    // The number of turns left decides the lunpan dot, so the dots are checked again.
    PostCheckRed();
}

void Pad_HaoliData::HandleGetNiudanReward(const Com::Message::S_GET_NIUDAN_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetNiudanReward_S_GET_NIUDAN_REWARD_Void__Delegate", this, &msg);
    EggLeftTimes = msg.niudannum();
    Post(PadHaoliEvents::UpdateEgg);
    if (!UIUtilityHost::GetBagItem) return;
    // The fields are laid out like a config reward record, with id and number as text, so the
    // shared builder can read them.
    ShowItem(UIUtilityHost::GetBagItem({"1", std::to_string(msg.itemid()), std::to_string(msg.itemnum())}, false));
}

void Pad_HaoliData::HandleGetLeiChongInfo(const Com::Message::S_GET_LEICHONG_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetLeiChongInfo_S_GET_LEICHONG_INFO_Void__Delegate", this, &msg);
    // The whole map is replaced by this answer, whatever its type; the type just picks which page
    // is told to refresh.
    ChargeStateData.Clear();
    for (const auto& e : msg.leichongmap()) ChargeStateData.Set(e.key(), e.value());
    if (msg.type() == 1) Post(PadHaoliEvents::UpdateCharge);
    if (msg.type() == 2) Post(PadHaoliEvents::UpdateCost);
}

void Pad_HaoliData::HandleGetLeiChongReward(const Com::Message::S_GET_LEICHONG_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleGetLeiChongReward_S_GET_LEICHONG_REWARD_Void__Delegate", this, &msg);
    ChargeStateData.Set(msg.num(), msg.state());
    // The tip appears for a claimed state alone; another state is stored without one.
    if (msg.state() == 2) payRewardTips(msg.num());
    const T_base_pay_reward* row = PayReward(msg.num());
    // The row's TYPE names the page to refresh, so without a row no message is posted, though the
    // state is already stored.
    if (!row) {
        engine::LogWarningF("Pad_HaoliData: the claimed tier {} has no pay-reward row", msg.num());
        return;
    }
    if (row->TYPE == 3) Post(PadHaoliEvents::UpdateCharge);
    if (row->TYPE == 4) Post(PadHaoliEvents::UpdateCost);
}

void Pad_HaoliData::HandleReceiveSevenPayReward(const Com::Message::S_RECEIVE_SEVEN_PAY_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleReceiveSevenPayReward_S_RECEIVE_SEVEN_PAY_REWARD_Void__Delegate",
                     this, &msg);
    // Appended without a test for duplicates; the list is just searched, so a repeated id changes
    // nothing.
    _receiveLastCharge.push_back(msg.rewardid());
    Post(PadHaoliEvents::UpdateLastCharge);
}

void Pad_HaoliData::HandleDayReceiveCommonReward(const Com::Message::S_DAY_RECEIVE_COMMON_REWARD& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__HandleDayReceiveCommonReward_S_DAY_RECEIVE_COMMON_REWARD_Void__Delegate",
                     this, &msg);
    _receiveDayReward.push_back(msg.rewardid());
    // The reward is recorded for every source, while the total-charge page is refreshed for
    // sources 1 to 3.
    if (msg.source() >= 1 && msg.source() <= 3) Post(PadHaoliEvents::UpdateTotalCharge);
}

// Sets the ids named in the answer and leaves the other packages as they were.
void Pad_HaoliData::UpdateRewardState(const IntIntEntries& entries) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateRewardState_List_Void__Delegate", this, entries);
    for (const auto& e : entries) SevenRewardState.Set(e.key(), e.value());
}

// Turns a reward text into items and shows them in one tip; a text that yields no item shows
// nothing.
void Pad_HaoliData::ParseReward(const std::string& rewards) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__ParseReward_String_Void__Delegate", this, rewards);
    ShowItems(RewardItems(rewards));
}

void Pad_HaoliData::SevenPackageRewardTips(const IntIntEntries& entries) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SevenPackageRewardTips_List_Void__Delegate", this, entries);
    for (const auto& e : entries) {
        const int32_t* held = SevenRewardState.Find(e.key());
        // Shows the packages whose state changed. With held states 1:2 and 2:0 and an answer of
        // 1:2 and 2:2, package 2 alone gets a tip. A package with no held state counts as changed.
        if (held && *held == e.value()) continue;
        const BagItemPtr* item = SevenRewards.Find(e.key());
        if (!item) {
            engine::LogErrorF("Pad_HaoliData: seven-day package {} has no reward", e.key());
            continue;
        }
        ShowItem(*item);
    }
}

// Follows the tier to its pay row, from there to the common reward and then to the reward text. A
// missing pay row ends quietly, as HandleGetLeiChongReward logs that case itself.
void Pad_HaoliData::payRewardTips(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__payRewardTips_Int32_Void__Delegate", this, id);
    const T_base_pay_reward* row = PayReward(id);
    if (!row) return;
    const T_base_common_reward* reward = CommonReward(ExtensionMethods::ToInt(row->REWARD_ID));
    if (!reward) {
        engine::LogWarningF("Pad_HaoliData: tier {} names the missing reward {}", id, row->REWARD_ID);
        return;
    }
    ParseReward(reward->REWARD);
}

// ---------------------------------------------------------------------------------------------
// Setters from outside

void Pad_HaoliData::SetEndTime(int32_t weekcardTime, int32_t monthcardTime) {
    // Both times are in seconds since the epoch. No message is posted, so a page sees them at its
    // next read.
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetEndTime_Int32_Int32_Void__Delegate", this, weekcardTime, monthcardTime);
    _weekEndTime = weekcardTime;
    _monthEndTime = monthcardTime;
}

void Pad_HaoliData::UpdateReceiveLastCharge(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateReceiveLastCharge_String_Void__Delegate", this, value);
    // The text holds the full set of claimed ids and replaces the list, including ids added by
    // HandleReceiveSevenPayReward.
    _receiveLastCharge = IdList(value);
}

void Pad_HaoliData::UpdateLastChargeDay(int32_t value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateLastChargeDay_Int32_Void__Delegate", this, value);
    // The dot is checked again because CheckLastCharge compares this day with each reward's
    // requirement.
    LastChargeDay = value;
    PostCheckRed();
}

void Pad_HaoliData::UpdateReceiveDayReward(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateReceiveDayReward_String_Void__Delegate", this, value);
    // Replaces the list of claimed daily rewards that HandleDayReceiveCommonReward adds to between
    // updates.
    _receiveDayReward = IdList(value);
}

void Pad_HaoliData::UpdateChargeNumByDay(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__UpdateChargeNumByDay_String_Void__Delegate", this, value);
    // Cleared first, so days missing from the new text drop out. "1,60;2,300" gives 60 for day 1
    // and 300 for day 2.
    _chargeNumByDay.Clear();
    // A piece of a day and a number; one of fewer than two parts is skipped, further parts are
    // ignored.
    for (const std::string& piece : config::SplitKeep(value, ';')) {
        const std::vector<std::string> parts = config::SplitKeep(piece, ',');
        if (parts.size() < 2) continue;
        _chargeNumByDay.Set(ExtensionMethods::ToInt(parts[0]), ExtensionMethods::ToInt(parts[1]));
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

bool Pad_HaoliData::HaveInvest(int32_t type) const {
    // A plan the server has not named counts as not bought.
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__HaveInvest_Int32_Boolean__Delegate", this, type);
    return _haveInvest.GetOr(type, false);
}

const Rechargeinfo* Pad_HaoliData::GetInvestData() const {
    CORV_HOTFIX_HOOK(const Rechargeinfo*, "__Pad_HaoliData__GetInvestData_Rechargeinfo__Delegate", this);
    // The result is null when no database is loaded or the running store channel has no product of
    // this charge type.
    return RechargeOf("4");
}

const Rechargeinfo* Pad_HaoliData::GetRedCardData() const {
    CORV_HOTFIX_HOOK(const Rechargeinfo*, "__Pad_HaoliData__GetRedCardData_Rechargeinfo__Delegate", this);
    return RechargeOf("3");
}

// An empty state map gives true, since no package in it is open.
bool Pad_HaoliData::HaveReceiveSevenReward() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__HaveReceiveSevenReward_Boolean__Delegate", this);
    for (const auto& [id, state] : SevenRewardState)
        if (state != 2) return false;
    return true;
}

// Gives the first package, in the map's order, that is not claimed, and -1 when there is none;
// CheckSenven relies on a value below 1 for that case.
int32_t Pad_HaoliData::GetNextReward() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetNextReward_Int32__Delegate", this);
    for (const auto& [id, state] : SevenRewardState)
        if (state != 2) return id;
    return -1;
}

int32_t Pad_HaoliData::GetChargeNumByDay(int32_t day) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetChargeNumByDay_Int32_Int32__Delegate", this, day);
    return _chargeNumByDay.GetOr(day, 0);
}

// Counts the days whose number reaches the threshold and returns the number of the day-th one.
// With a threshold of 100 and the numbers 50, 120, 300, day 2 gives 300 and day 3 gives 0. The
// days that count need not follow one another.
int32_t Pad_HaoliData::GetContinueChargeNumByDay(int32_t day) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetContinueChargeNumByDay_Int32_Int32__Delegate", this, day);
    const std::optional<int32_t> threshold = Constant(2435);
    if (!threshold) return 0;
    int32_t counter = 0;
    for (const auto& [d, num] : _chargeNumByDay) {
        if (num >= *threshold) ++counter;
        if (counter == day) return num;
    }
    return 0;
}

bool Pad_HaoliData::IsWeekCardActive() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__IsWeekCardActive_Boolean__Delegate", this);
    // The comparison is strict, so the card is no longer active in the second that equals its end
    // time.
    return TimerManager::Main().GetServerMilliseconds() / kMsPerSecond < _weekEndTime;
}

bool Pad_HaoliData::IsMonthCardActive() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__IsMonthCardActive_Boolean__Delegate", this);
    return TimerManager::Main().GetServerMilliseconds() / kMsPerSecond < _monthEndTime;
}

int32_t Pad_HaoliData::GetLeftDay(int32_t type) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetLeftDay_Int32_Int32__Delegate", this, type);
    const int64_t now = TimerManager::Main().GetServerMilliseconds() / kMsPerSecond;
    int64_t end = 0;
    if (type == 1) end = _weekEndTime;
    else if (type == 2) end = _monthEndTime;
    else return 0;
    // Started days count as whole ones: 1 second left gives 1, 86399 gives 1 and 86400 gives 2. An
    // end time of 0 means no card and gives 0.
    if (end >= 1 && end - now >= 1) return int32_t((end - now) / 86400 + 1);
    return 0;
}

bool Pad_HaoliData::HaveReceiveLastCharge(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__HaveReceiveLastCharge_Int32_Boolean__Delegate", this, id);
    return Contains(_receiveLastCharge, id);
}

bool Pad_HaoliData::HaveReceiveDayReward(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__HaveReceiveDayReward_Int32_Boolean__Delegate", this, id);
    return Contains(_receiveDayReward, id);
}

const std::vector<const T_base_common_reward*>& Pad_HaoliData::GetGiftPackByDay(int32_t day) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_common_reward*>&,
                     "__Pad_HaoliData__GetGiftPackByDay_Int32_List__Delegate", this, day);
    for (const auto& [d, list] : _giftPackData) {
        // Copied on every pass, so a day that is not in the map gets the last group instead of an
        // empty list: with groups for days 1 to 3 in that order, day 7 gets those of day 3. The
        // reference returned is to a shared buffer that the next call overwrites.
        _tmpgiftList = list;
        if (d == day) break;
    }
    return _tmpgiftList;
}

std::vector<const T_base_common_reward*> Pad_HaoliData::TotalChargeRows(int32_t day, int32_t type) const {
    CORV_HOTFIX_HOOK(std::vector<const T_base_common_reward*>,
                     "__Pad_HaoliData__TotalChargeRows_Int32_Int32_List__Delegate", this, day, type);
    std::vector<const T_base_common_reward*> rows;
    // Type 0 reads the rows of reward type 750, another type those of 760. As with the gift packs,
    // an unknown day ends up with the last group.
    for (const auto& [d, list] : type == 0 ? _totalChargeDataA : _totalChargeDataB) {
        rows.assign(list.begin(), list.end());
        if (d == day) break;
    }
    return rows;
}

const std::vector<const T_base_common_reward*>& Pad_HaoliData::GetTotalChargeByDay(int32_t day, int32_t type) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_common_reward*>&,
                     "__Pad_HaoliData__GetTotalChargeByDay_Int32_Int32_List__Delegate", this, day, type);
    // Kept in a member so that a reference can be returned; the next call, for either type,
    // replaces its contents. CheckTotalCharge calls TotalChargeRows directly and leaves this
    // buffer alone.
    _tmpchargeList = TotalChargeRows(day, type);
    return _tmpchargeList;
}

// Seconds from cur to next, negative once next has passed; callers use the sign to tell whether a
// moment has been reached.
TimeData Pad_HaoliData::GetMidTime(DateTime cur, DateTime next) {
    CORV_HOTFIX_HOOK(TimeData, "__Pad_HaoliData__GetMidTime_DateTime_DateTime_TimeData__Delegate", nullptr, cur, next);
    return TimeData(int32_t(WholeSeconds(cur, next)));
}

// ---------------------------------------------------------------------------------------------
// Windows

int32_t Pad_HaoliData::PageWindow(int32_t startKey, int32_t lengthKey, bool fromCreation, bool rove) const {
    // Gives the seconds left of a page's window. A negative result means closed, and 0 also stands
    // for a page without an end, so callers must test for >= 0 and not for > 0.
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__PageWindow_Int32_Int32_Boolean_Boolean_Int32__Delegate", this, startKey,
                     lengthKey, fromCreation, rove);
    const std::optional<int32_t> a = ExtInt(startKey), b = ExtInt(lengthKey);
    // A missing constant or a start day below 1 keeps the page closed.
    if (!a || !b || *a < 1) return -1;
    const RoleInfo* role = Role();
    if (fromCreation && !role) return -1;
    // Creation time is in seconds and the server's opening time in milliseconds, hence the two
    // different calls.
    const DateTime base = fromCreation ? starttime.AddSeconds(double(role->CreateRoleTime))
                                       : starttime.AddMilliseconds(TimerManager::Main().ServerOpenTime);
    const DateTime now = rove ? TimerManager::Main().GetServerTime() : Now();
    if (rove) {
        const std::optional<int32_t> gateDay = ExtInt(kRoveGate);
        if (!gateDay) return -1;
        // The rove page has a second gate: one full second must have passed since midnight of the
        // gate day. It is tested before the no-end case, so a page without an end waits for it
        // too.
        if (WholeSeconds(base.AddDays(*gateDay - 1).Date(), now) <= 0) return -1;
    }
    // Returns before the start day is looked at, so that day has no effect on a page without an
    // end.
    if (*b == kNoEnd) return 0;
    // Day 1 starts at the base moment itself, a later day at its midnight. With a base at 10:00 on
    // day 1 and a start of 3, the window opens at 00:00 on day 3; with a length of 2 it ends at
    // 00:00 on day 5.
    const DateTime start = *a == 1 ? base : base.AddDays(*a - 1).Date();
    DateTime end = start.AddDays(*b);
    // Windows that count from the server's opening end at midnight. With a start of 1, a length of
    // 7 and a base at 10:00, this cuts ten hours off; a window from creation keeps them.
    if (!fromCreation) end = end.Date();
    if (now < start) return -1;
    return int32_t(GetMidTime(now, end).ToSeconds());
}

// Stores the value even when it is negative, since the check methods read the closed state back
// from the field. The fields are written from const methods and so have to be mutable.
bool Pad_HaoliData::SetWindow(TimeData& field, int32_t seconds) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__SetWindow_Object_Int32_Boolean__Delegate", this, &field, seconds);
    field = TimeData(seconds);
    return seconds >= 0;
}

void Pad_HaoliData::SetSevenDayTime() const {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetSevenDayTime_Void__Delegate", this);
    SetWindow(_sevenLeftTime, PageWindow(kSevenStart, kSevenLength, false, false));
}

void Pad_HaoliData::SetRoveTime() const {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetRoveTime_Void__Delegate", this);
    // The last argument turns on the extra gate day and the reading of GetServerTime.
    SetWindow(_roveLeftTime, PageWindow(kRoveStart, kRoveLength, false, true));
}

void Pad_HaoliData::SetCircusTime() const {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetCircusTime_Void__Delegate", this);
    SetWindow(_circusLeftTime, PageWindow(kCircusStart, kCircusLength, false, false));
}

void Pad_HaoliData::SetChargeTime() const {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetChargeTime_Void__Delegate", this);
    SetWindow(_chargeLeftTime, PageWindow(kChargeStart, kChargeLength, false, false));
}

void Pad_HaoliData::SetCostTime() const {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetCostTime_Void__Delegate", this);
    // The one page window here that counts from the role's creation, so it differs between
    // characters on the same server.
    SetWindow(_costLeftTime, PageWindow(kCostStart, kCostLength, true, false));
}

void Pad_HaoliData::SetLastChargeTime() const {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetLastChargeTime_Void__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) {
        SetWindow(_lastchargeLeftTime, -1);
        return;
    }
    // The creation day counts as a full day however late it began: a role made at 20:00 on day 1
    // has until 00:00 on day 8.
    const DateTime end = starttime.AddSeconds(double(role->CreateRoleTime)).Date().AddDays(7);
    const int64_t s = WholeSeconds(TimerManager::Main().GetServerTime(), end);
    // Less than one second left is stored as -1, so here 0 does not occur as an open state.
    SetWindow(_lastchargeLeftTime, s >= 1 ? int32_t(s) : -1);
}

bool Pad_HaoliData::CheckSevenDay() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckSevenDay_Boolean__Delegate", this);
    // The field is refreshed before it is read, as it would otherwise hold the time left at the
    // last call. The other window checks below follow the same two steps.
    SetSevenDayTime();
    return _sevenLeftTime.ToSeconds() >= 0;
}

bool Pad_HaoliData::CheckRoveTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckRoveTime_Boolean__Delegate", this);
    SetRoveTime();
    return _roveLeftTime.ToSeconds() >= 0;
}

bool Pad_HaoliData::CheckCircusTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckCircusTime_Boolean__Delegate", this);
    SetCircusTime();
    return _circusLeftTime.ToSeconds() >= 0;
}

bool Pad_HaoliData::CheckChargeTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckChargeTime_Boolean__Delegate", this);
    SetChargeTime();
    return _chargeLeftTime.ToSeconds() >= 0;
}

bool Pad_HaoliData::CheckCostTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckCostTime_Boolean__Delegate", this);
    SetCostTime();
    return _costLeftTime.ToSeconds() >= 0;
}

bool Pad_HaoliData::CheckLastChargeTime() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckLastChargeTime_Boolean__Delegate", this);
    SetLastChargeTime();
    return _lastchargeLeftTime.ToSeconds() >= 0;
}

// Counts calendar days and not spans of 24 hours, starting at 1: a role made at 23:50 is on day 2
// at 00:10. Gives 0 without a role.
int32_t Pad_HaoliData::GetCurCreateDay() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetCurCreateDay_Int32__Delegate", this);
    const RoleInfo* role = Role();
    if (!role) return 0;
    // Kept from the first call with a role: the creation day does not move.
    if (_createDate == starttime) _createDate = starttime.AddSeconds(double(role->CreateRoleTime)).Date();
    const DateTime today = TimerManager::Main().GetServerTime().Date();
    return int32_t((today.WallMillis() - _createDate.WallMillis()) / DateTime::kMsPerDay) + 1;
}

bool Pad_HaoliData::CheckTotalChargeTime(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckTotalChargeTime_Int32_Boolean__Delegate", this, type);
    // Type 0 reads constant 71 and type 1 constant 72, each a list of the creation days on which
    // that page is open.
    if (!config::GeneralValues::HasCommonConstantExt(kTotalChargeDays + type)) {
        engine::LogErrorF("Pad_HaoliData: ext constant {} is missing", kTotalChargeDays + type);
        return false;
    }
    const int32_t day = GetCurCreateDay();
    return Contains(config::GeneralValues::GetCommonConstantExtIntList(kTotalChargeDays + type), day);
}

// True while a tier of this type is unclaimed, whether or not the player has reached it;
// CheckChargeGift adds the test of the amount. A tier without a state counts as unclaimed.
bool Pad_HaoliData::CheckChargeReceive(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckChargeReceive_Int32_Boolean__Delegate", this, type);
    for (const T_base_pay_reward* row : ChargeData) {
        if (row->TYPE != type) continue;
        const int32_t* state = ChargeStateData.Find(row->ID);
        if (!state || *state != 2) return true;
    }
    return false;
}

bool Pad_HaoliData::CheckFirstChargeOpen() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckFirstChargeOpen_Boolean__Delegate", this);
    const RoleInfo* role = Role();
    return role && !role->HaveReceiveChargeReward();
}

// Gives calendar days left, -1 after the end. At 23:00 a card that ends at 01:00 gives 1; on its
// last day it gives 0, though it has not run out yet.
int32_t Pad_HaoliData::GetRedCardLeftTime() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__GetRedCardLeftTime_Int32__Delegate", this);
    if (int64_t(RedCardEndTime) < TimerManager::Main().GetServerMilliseconds() / kMsPerSecond) return -1;
    const DateTime today = TimerManager::Main().GetServerTime().Date();
    const DateTime last = starttime.AddSeconds(double(RedCardEndTime)).Date();
    return int32_t((last.WallMillis() - today.WallMillis()) / DateTime::kMsPerDay);
}

// Answers whether the waiting period of pages 4, 6 and 7 is over, the qiri, liulang and maxituan
// tabs. Another index gives false, so it must not be asked for tabs without such a period.
bool Pad_HaoliData::CheckTimeOver(int32_t index) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckTimeOver_Int32_Boolean__Delegate", this, index);
    int32_t key = 0;
    if (index == 4) key = 1901;
    else if (index == 6) key = 1902;
    else if (index == 7) key = 1903;
    else return false;
    const std::optional<int32_t> value = Constant(key);
    if (!value || *value < 1) return false;
    DateTime base;
    // The qiri period runs from the role's creation, the other two from the server's opening.
    if (index == 4) {
        const RoleInfo* role = Role();
        if (!role) return false;
        base = starttime.AddSeconds(double(role->CreateRoleTime));
    } else {
        base = starttime.AddMilliseconds(TimerManager::Main().ServerOpenTime);
    }
    // With a constant of 2 and a base at 10:00 on day 1, this turns true just after 00:00 on day
    // 3.
    return WholeSeconds(Now(), base.AddDays(*value).Date()) > 0;
}

// ---------------------------------------------------------------------------------------------
// Red dots

bool Pad_HaoliData::CheckSingleRed() {
    // FirstShow lights the dot at once, without computing the tabs; Reds then keeps what the last
    // full check wrote.
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckSingleRed_Boolean__Delegate", this);
    if (FirstShow) return true;
    InitPlayPrefsData();
    CheckCanGetRed();
    for (const auto& [key, red] : Reds)
        if (red) return true;
    return false;
}

// Rebuilds the dots of all fifteen tabs. The numbers passed to CheckToggleShow are the HaoliType
// values and each key is that tab's name, so the two must be changed together. Each chain stops at
// its first false, so the window of a hidden tab is not computed here.
void Pad_HaoliData::CheckCanGetRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__CheckCanGetRed_Void__Delegate", this);
    Reds.Clear();
    Reds.Set("qishi", CheckToggleShow(0) && CheckWeekAndMonthCard());
    Reds.Set("touzi", CheckToggleShow(1) && CheckInvest());
    // FirstOpenCharge lights the dot before a tier is reached, but not once every tier is claimed.
    Reds.Set("chongzhi", CheckToggleShow(2) && CheckChargeTime() && CheckChargeReceive(3) &&
                             (FirstOpenCharge || CheckChargeGift(3)));
    Reds.Set("baoxiang", CheckToggleShow(3) && CheckMoneyBox());
    Reds.Set("qiri", CheckTimeOver(4) && CheckToggleShow(4) && CheckSevenDay() && CheckSenven());
    Reds.Set("lunpan", CheckToggleShow(5) && CheckLotty());
    Reds.Set("liulang", CheckTimeOver(6) && CheckToggleShow(6) && CheckRoveTime() && CheckRove());
    // No claim state is tested here: the dot depends on waiting period, visibility and window
    // alone.
    Reds.Set("maxituan", CheckTimeOver(7) && CheckToggleShow(7) && CheckCircusTime());
    Reds.Set("hongli", CheckToggleShow(8) && CheckRedCard());
    Reds.Set("lianxuchongzhi", CheckToggleShow(9) && CheckLastChargeTime() && CheckLastCharge());
    Reds.Set("chaozhilibao", CheckToggleShow(10) && CheckGiftPack());
    Reds.Set("leichongA", CheckToggleShow(11) && CheckTotalChargeTime(0) && CheckTotalCharge(0));
    Reds.Set("leichongB", CheckToggleShow(12) && CheckTotalChargeTime(1) && CheckTotalCharge(1));
    Reds.Set("shouchong", CheckToggleShow(13) && CheckFirstChargeRed());
    // Unlike chongzhi there is no first-open case, so a tier must be reached and unclaimed.
    Reds.Set("xiaohao", CheckToggleShow(14) && CheckCostTime() && CheckChargeReceive(4) && CheckChargeGift(4));
}

bool Pad_HaoliData::CheckWeekAndMonthCard() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckWeekAndMonthCard_Boolean__Delegate", this);
    // State 1 is the one that lights the dot for either card.
    return WeekCardState == 1 || MonthCardState == 1;
}

bool Pad_HaoliData::CheckInvest() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckInvest_Boolean__Delegate", this);
    // One level in state 1 is enough; levels already claimed are in state 2.
    for (const auto& [level, state] : InvestSateList)
        if (state == 1) return true;
    return false;
}

bool Pad_HaoliData::CheckChargeGift(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckChargeGift_Int32_Boolean__Delegate", this, type);
    const RoleInfo* role = Role();
    // Type 3 is measured against the diamonds paid in the activity, type 4 against the diamonds
    // spent. Without a role the amount stays 0.
    int32_t amount = 0;
    if (role && type == 3) amount = role->ActivityPayDiamond;
    if (role && type == 4) amount = role->totalCostDiamond;
    for (const T_base_pay_reward* row : ChargeData) {
        // With an amount of 300 and tiers at 100, 300 and 500, the last is passed over; if 100 is
        // claimed, the open tier at 300 lights the dot.
        if (row->TYPE != type || row->PAY_NUM > amount) continue;
        const int32_t* state = ChargeStateData.Find(row->ID);
        if (!state || *state != 2) return true;
    }
    return false;
}

bool Pad_HaoliData::CheckMoneyBox() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckMoneyBox_Boolean__Delegate", this);
    // Row 1 of the pay-reward table holds the amount that must be paid today to open the box.
    const T_base_pay_reward* box = PayReward(1);
    if (!box) {
        engine::LogError("Pad_HaoliData: the money box's pay-reward row 1 is missing");
        return false;
    }
    const RoleInfo* role = Role();
    return role && role->TodayPayDiamond >= box->PAY_NUM && !HaveReceiveBoxReward;
}

bool Pad_HaoliData::CheckSenven() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckSenven_Boolean__Delegate", this);
    // With every package claimed and the day after the last claim begun, there is nothing left to
    // light.
    if (HaveReceiveSevenReward() && SevenReceivePassDay) return false;
    const int32_t n = GetNextReward();
    // Also catches the -1 that GetNextReward gives when all packages are claimed.
    if (n < 1) return false;
    const T_base_pay_reward* row = PayReward(n);
    if (!row) {
        engine::LogErrorF("Pad_HaoliData: seven-day package {} has no pay-reward row", n);
        return false;
    }
    const RoleInfo* role = Role();
    // Looks at the next unclaimed package alone, so a later one cannot light the dot by itself.
    return role && role->totalPayDiamond >= row->PAY_NUM && SevenRewardState.GetOr(n, 0) != 2;
}

bool Pad_HaoliData::CheckLotty() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckLotty_Boolean__Delegate", this);
    return EggLeftTimes > 0;
}

bool Pad_HaoliData::CheckRove() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckRove_Boolean__Delegate", this);
    for (const T_base_pay_shop* good : RoveData) {
        const int32_t* left = RoveLimitData.Find(good->SHOP_ID);
        // An item lights the dot when it has a known, limited count above 0. One without an entry,
        // sold out or marked 999 does not.
        if (left && *left != kNoEnd && *left > 0) return true;
    }
    return false;
}

bool Pad_HaoliData::CheckRedCard() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckRedCard_Boolean__Delegate", this);
    // At least one calendar day must be left, so the dot is off on the card's last day, when the
    // time left is 0.
    return GetRedCardLeftTime() >= 1 && !RedCardDailyState;
}

bool Pad_HaoliData::CheckLastCharge() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckLastCharge_Boolean__Delegate", this);
    // The value is not used; the call tests that the constant exists and logs it when it does not.
    if (!ExtInt(kLastChargeIds)) return false;
    for (int32_t id : config::GeneralValues::GetCommonConstantExtIntList(kLastChargeIds)) {
        if (Contains(_receiveLastCharge, id)) continue;
        const T_base_common_reward* row = CommonReward(id);
        if (!row) {
            engine::LogErrorF("Pad_HaoliData: continuous-charge reward {} is missing", id);
            continue;
        }
        // With LastChargeDay at 3, an unclaimed reward that requires 3 or fewer days lights the
        // dot.
        if (LastChargeDay >= row->REQUIREMENT) return true;
    }
    return false;
}

bool Pad_HaoliData::CheckGiftPack() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckGiftPack_Boolean__Delegate", this);
    const auto& flags = HaoliLinks::links().giftPackFlags;
    if (!flags) return false;
    const std::vector<bool> f = flags();
    // Reads an index beyond the end as false, so a shorter list of flags turns no dot on.
    auto at = [&f](size_t i) { return i < f.size() && f[i]; };
    // Pairs each offered flag with its bought flag: index 4 set and index 1 clear means the second
    // pack is offered and not yet bought.
    for (size_t i = 0; i < 3; ++i)
        if (at(i + 3) && !at(i)) return true;
    return false;
}

bool Pad_HaoliData::CheckTotalCharge(int32_t type) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckTotalCharge_Int32_Boolean__Delegate", this, type);
    const RoleInfo* role = Role();
    const auto* rewards = LoadConfigManager::CommonRewardContainer;
    const int32_t today = role ? role->TodayPayDiamond : 0;
    for (const T_base_common_reward* row : TotalChargeRows(GetCurCreateDay(), type)) {
        if (HaveReceiveDayReward(row->REWARD_ID)) continue;
        // Uses the requirement already split by the table; field 0 is the day and field 1 the
        // amount to pay today.
        const std::vector<std::string>* req = rewards ? rewards->reqdict.Find(row->REWARD_ID) : nullptr;
        if (!req || req->size() < 2) {
            engine::LogWarningF("Pad_HaoliData: daily charge tier {} has no amount in its requirement", row->REWARD_ID);
            continue;
        }
        if (today >= ExtensionMethods::ToInt((*req)[1])) return true;
    }
    const std::optional<int32_t> free = Constant(type == 0 ? 2446 : 2447);
    // Reached when no paid tier can be claimed: the dot then depends on the reward without an
    // amount, which stays open until its id is in the claimed list.
    return free && !HaveReceiveDayReward(*free);
}

bool Pad_HaoliData::CheckFirstChargeRed() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__CheckFirstChargeRed_Boolean__Delegate", this);
    const RoleInfo* role = Role();
    // The same conditions as in Pad_FirstChargeData::CheckSingleRed, without its minimum level.
    if (!role || role->HaveReceiveChargeReward() || role->totalPayDiamond < 1) return false;
    const auto* first = PadDataManager::Get<Pad_FirstChargeData>("_firstchargeData");
    return first && first->firstChargeReceiveState == 0;
}

// ---------------------------------------------------------------------------------------------
// First-visit flags

std::string Pad_HaoliData::FlagsKey() {
    // The fighter id in front gives each role on a device its own flags. Without a role just the
    // suffix is left, a key WriteToPlayerpre does not write to.
    CORV_HOTFIX_HOOK(std::string, "__Pad_HaoliData__FlagsKey_String__Delegate", nullptr);
    const RoleInfo* role = Role();
    return (role ? role->fighterId : std::string()) + "__HaoliRed";
}

void Pad_HaoliData::InitPlayPrefsData() {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__InitPlayPrefsData_Void__Delegate", this);
    // Loads once. Later calls leave the map alone, so callers can call this before each use
    // without losing changes that are not saved yet.
    if (!OnleyReds.empty()) return;
    // Defaults go in first, so a flag missing from the saved text still has a value and the order
    // stays that of the table.
    for (const auto& [key, value] : kFlagDefaults) OnleyReds.Set(std::string(key), value);
    const std::string text = engine::Settings::GetString(FlagsKey());
    for (const std::string& item : config::SplitKeep(text, ';')) {
        if (item.empty()) continue;
        const std::vector<std::string> fields = config::SplitKeep(item, ',');
        // A name outside the table is dropped, so saved text can change flags but not add any.
        if (fields.size() != 2 || !OnleyReds.ContainsKey(fields[0])) continue;
        const std::optional<int32_t> v = StrictInt(fields[1]);
        if (!v) continue;
        OnleyReds.Set(fields[0], *v != 0);
    }
}

// Changes the flag in memory; WriteToPlayerpre has to be called for it to last. An unknown key is
// ignored.
void Pad_HaoliData::SetReds(const std::string& key, bool val) {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__SetReds_String_Boolean_Void__Delegate", this, key, val);
    InitPlayPrefsData();
    if (bool* flag = OnleyReds.Find(key)) *flag = val;
}

void Pad_HaoliData::WriteToPlayerpre() {
    CORV_HOTFIX_HOOK(void, "__Pad_HaoliData__WriteToPlayerpre_Void__Delegate", this);
    // Loads the saved flags if that has not happened yet; writing an empty map would wipe them.
    InitPlayPrefsData();
    // Without a role there is no id to save under, so nothing is written.
    if (!Role()) return;
    const std::string key = FlagsKey();
    engine::Settings::DeleteKey(key);
    std::string text;
    // Writes text such as "qishi,1;hongli,0;", the form InitPlayPrefsData reads. The ';' after the
    // last flag gives the empty piece it skips.
    for (const auto& [name, value] : OnleyReds) text += name + "," + (value ? "1" : "0") + ";";
    engine::Settings::SetString(key, text);
}
