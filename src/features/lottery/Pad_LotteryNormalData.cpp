/*
 * Keeps the server lottery's state: wheel prizes, draw-count awards, exchange offers, the draw
 * total and the free-draw time. InitData fills the first three from config tables and then asks
 * the server for progress, which GetAppLuckDrawInfo lays over them. GetLotteryRes applies the
 * later replies to draws, claims and exchanges, updating the state before it posts the panel's
 * messages. CheckSingleRed derives the red dot from the same fields, so they must be current when
 * it is asked.
 */
#include "features/lottery/Pad_LotteryNormalData.h"

#include <utility>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_s_luck_draw.h"
#include "config/tables/T_base_s_luck_draw_cnt_awd.h"
#include "config/tables/T_base_s_luck_draw_exchange.h"
#include "engine/Log.h"
#include "features/lottery/CServicesLotteryNormal.h"
#include "features/lottery/PadLotteryNormalEvents.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolShowRewardTip.h"

namespace {
// The key is shared with Get() and with the red-dot command in LotteryRedChecks.cpp; change them
// together.
const PadDataManager::Registration<Pad_LotteryNormalData> kRegistration("_lotteryNormalData");

using Ev = PadLotteryNormalEvents;

// The one item of a reward text; null when it yields none or several.
BagItemPtr SingleItem(const std::string& reward) {
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    return items.size() == 1 ? items.front() : nullptr;
}

// Null means either that the table is not loaded or that the key is absent; callers treat both
// alike.
const T_base_common_constant_ext* ExtRow(int32_t key) {
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    return table ? table->Dic.Get(key) : nullptr;
}

}  // namespace

// Unlike SingleItem, this accepts a text with several items and takes the first. The name in who
// goes into the warning, to show which caller had the bad text.
BagItemPtr LotteryFirstItem(const std::string& reward, const char* who) {
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo(reward);
    if (items.empty() || !items.front()) {
        engine::LogWarningF("{}: reward '{}' gives no item, nothing added", who, reward);
        return nullptr;
    }
    return items.front();
}

// Does nothing while the tip manager or its reward tip is absent, so callers must not rely on it
// for any state change.
void LotteryShowReward(const std::vector<BagItemPtr>& items) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && tips->ToolShowReward) tips->ToolShowReward->ShowRewardTip(items, nullptr, false);
}

Pad_LotteryNormalData::Pad_LotteryNormalData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)) {}

Pad_LotteryNormalData* Pad_LotteryNormalData::Get() {
    CORV_HOTFIX_HOOK(Pad_LotteryNormalData*, "__Pad_LotteryNormalData__Get_Object__Delegate", nullptr);
    return PadDataManager::Get<Pad_LotteryNormalData>("_lotteryNormalData");
}

void Pad_LotteryNormalData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__InitData_Void__Delegate", this);
    // The tables come before the request because the reply changes offers that already exist:
    // RefreshExhangeLeftCnt finds nothing to update in an empty list. Type 1 is also the one type
    // GetAppLuckDrawInfo accepts.
    InitLotteryAwdData();
    InitLotteryCntAwdData();
    InitExchange();
    CServicesLotteryNormal::SendGetServerLuckDrawInfo(1);
}

void Pad_LotteryNormalData::InitLotteryAwdData() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__InitLotteryAwdData_Void__Delegate", this);
    _lottyAwdData.clear();
    const auto* table = LoadConfigManager::LuckDrawContainer;
    if (!table) return;
    for (const T_base_s_luck_draw& row : table->list) {
        // Rows count from 1 and the map from 0: IDX 1 becomes slot 0 and IDX 22 slot 21, while IDX
        // 0 gives -1 and is skipped.
        const int32_t slot = row.IDX - 1;
        if (slot < 0 || slot >= kSlots) {
            engine::LogWarningF("Pad_LotteryNormalData: wheel row {} has slot {} outside 1-22, skipped", row.ID, row.IDX);
            continue;
        }
        // The first usable row of a slot wins. A row whose text does not give exactly one item
        // leaves the slot free for a later row.
        if (_lottyAwdData.contains(slot)) continue;
        if (BagItemPtr item = SingleItem(row.ITEM)) _lottyAwdData[slot] = std::move(item);
    }
}

// Fills two containers together: the vector keeps the awards in table order for display and for
// the red check, the map holds true while an award is unclaimed. The map also serves to spot a
// repeated CNT, whose later rows are dropped.
void Pad_LotteryNormalData::InitLotteryCntAwdData() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__InitLotteryCntAwdData_Void__Delegate", this);
    _lottyCntAwdData.clear();
    _lottyCntAwdState.clear();
    const auto* table = LoadConfigManager::LuckDrawCntContainer;
    if (!table) return;
    for (const T_base_s_luck_draw_cnt_awd& row : table->list) {
        if (_lottyCntAwdState.contains(row.CNT)) continue;
        if (BagItemPtr item = SingleItem(row.REWARD)) {
            _lottyCntAwdData.emplace_back(row.CNT, std::move(item));
            _lottyCntAwdState[row.CNT] = true;
        }
    }
}

void Pad_LotteryNormalData::InitExchange() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__InitExchange_Void__Delegate", this);
    _exchangeItem.clear();
    if (const auto* table = LoadConfigManager::LuckDrawExchangeContainer) {
        for (const T_base_s_luck_draw_exchange& row : table->list) {
            Com::Message::LuckDrawExchangeMsg& offer = _exchangeItem.emplace_back();
            offer.set_id(row.ID);
            offer.set_idx(row.IDX);
            offer.set_reward(row.REWARD);
            offer.set_costitem(row.COST_ITEM);
            // Starts at the full allowance; the server's reply lowers it by the exchanges already
            // made.
            offer.set_leftcnt(row.CNT);
        }
    }
    // Must follow the loop, since the currency id is read from the first offer.
    SetCionSp();
}

// Takes the id before the first comma of the first offer's cost: "3001,5" gives 3001. The other
// offers are not looked at, and with no offers the previous id stays.
void Pad_LotteryNormalData::SetCionSp() {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__SetCionSp_Void__Delegate", this);
    if (_exchangeItem.empty()) return;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(_exchangeItem.front().costitem(), ",");
    _cionTpid = parts.empty() ? 0 : ExtensionMethods::ToInt(parts.front());
}

void Pad_LotteryNormalData::GetAppLuckDrawInfo(const Com::Message::S_GET_SERVER_LUCK_DRAW_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__GetAppLuckDrawInfo_S_GET_SERVER_LUCK_DRAW_INFO_Void__Delegate",
                     this, msg);
    if (msg.type() != 1) return;
    // The server sends 0 for an unclaimed award, which is stored as true. A count missing from the
    // table is added to the map but not to the award list, so it does not affect CheckSingleRed.
    for (const auto& e : msg.luckdrawcntawdmap()) _lottyCntAwdState[e.key()] = e.value() == 0;
    const auto* table = LoadConfigManager::LuckDrawExchangeContainer;
    for (const auto& e : msg.luckdrawexchangemap()) {
        // This table's dictionary is keyed by the id as text, hence the conversion.
        const T_base_s_luck_draw_exchange* row = table ? table->dict.Get(std::to_string(e.key())) : nullptr;
        if (!row) {
            engine::LogWarningF("Pad_LotteryNormalData: exchange {} is not in the exchange table, skipped", e.key());
            continue;
        }
        // The value here is the number of exchanges made, not the number left: a CNT of 5 with a
        // value of 2 leaves 3. The exchange reply in GetLotteryRes sends the remaining number
        // directly.
        RefreshExhangeLeftCnt(e.key(), row->CNT - e.value());
    }
    LotteryCnt = msg.allluckdrawcnt();
    FreeLotteryTm = msg.luckdrawfree();
}

// Applies a reply by its type: 1, 2 and 6 are draws, 3 is a claimed count award and 4 an exchange.
// Other types change nothing.
void Pad_LotteryNormalData::GetLotteryRes(const Com::Message::S_DO_SERVER_LUCK_DRAW& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__GetLotteryRes_S_DO_SERVER_LUCK_DRAW_Void__Delegate", this, msg);
    switch (msg.type()) {
        case 1:
        case 2:
        case 6:
            // Of the draw types, 6 alone updates the free-draw time; for 1 and 2 the stored time
            // stays as it was.
            if (msg.type() == 6) FreeLotteryTm = msg.luckdrawfree();
            // Set before the messages go out, because CntAwdClaimable compares against this total
            // when the panel refreshes its count awards.
            LotteryCnt = msg.allluckdrawcnt();
            // The payload points into msg and lives no longer than the reply; a listener that
            // needs the results later must copy them.
            PostUi<const LuckDrawList*>(Ev::LotteryRes, &msg.luckdrawmsgarray());
            PostUi(Ev::CheckCntAwdRes);
            break;
        case 3: {
            const Com::Message::LuckDrawCntAwdMsg& awd = msg.luckdrawcntawd();
            auto it = _lottyCntAwdState.find(awd.cnt());
            // An unknown count is logged and dropped: no entry is created, no reward shown and no
            // message posted.
            if (it == _lottyCntAwdState.end()) {
                engine::LogWarningF("Pad_LotteryNormalData: claim of count {} the lottery does not hold", awd.cnt());
                return;
            }
            // An isget of 1 marks the award claimed, stored as false; other values leave it
            // claimable.
            it->second = awd.isget() != 1;
            LotteryShowReward(UIUtility::GetRechargeInfo(awd.reward()));
            PostUi(Ev::CheckCntAwdRes);
            break;
        }
        case 4: {
            const Com::Message::LuckDrawExchangeMsg& ex = msg.luckdrawexchange();
            RefreshExhangeLeftCnt(ex.id(), ex.leftcnt());
            // Holds the reward of the latest exchange alone, so the earlier one is dropped even if
            // the new text gives no item.
            lotteryItems.clear();
            if (BagItemPtr item = LotteryFirstItem(ex.reward(), "Pad_LotteryNormalData")) {
                lotteryItems.push_back(std::move(item));
                LotteryShowReward(lotteryItems);
            }
            // Posted even when no reward could be shown, since the offer's remaining count has
            // changed. The pointer refers into msg, as with the draw results.
            PostUi<const Com::Message::LuckDrawExchangeMsg*>(Ev::ExchangeRes, &ex);
            break;
        }
        default: break;
    }
}

void Pad_LotteryNormalData::GetLotteryCost(int32_t& type, int32_t& cost) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__GetLotteryCost_type_cost_Void__Delegate", nullptr, type, cost);
    type = LoadConfigManager::GetCommonConstant(2457);
    cost = LoadConfigManager::GetCommonConstant(2458);
}

// Parses "slot,value" pairs anew on each call: "3,1;7,2;" gives {3:1, 7:2}. Bad pairs are skipped
// one by one, so the good ones around them still count, and a missing row gives an empty map.
std::map<int32_t, int32_t> Pad_LotteryNormalData::GetLotteryPos() {
    using Result = std::map<int32_t, int32_t>;
    CORV_HOTFIX_HOOK(Result, "__Pad_LotteryNormalData__GetLotteryPos_Dictionary__Delegate", nullptr);
    std::map<int32_t, int32_t> pos;
    const T_base_common_constant_ext* row = ExtRow(110);
    if (!row) {
        engine::LogError("CommonConstantExt表不包含110");
        return pos;
    }
    for (const std::string& pair : ExtensionMethods::StringSplit(row->VALUE, ";")) {
        if (pair.empty()) continue;  // a trailing ";"
        const std::vector<std::string> kv = ExtensionMethods::StringSplit(pair, ",");
        // ParseInt32 yields no value for text that is not a number, so such a pair is reported
        // instead of turning into slot 0.
        const auto slot = kv.size() == 2 ? common::NumberFormat::ParseInt32(kv[0]) : std::nullopt;
        const auto value = kv.size() == 2 ? common::NumberFormat::ParseInt32(kv[1]) : std::nullopt;
        if (!slot || !value) {
            engine::LogWarningF("CommonConstantExt 110: pair '{}' is not two numbers, skipped", pair);
            continue;
        }
        // emplace keeps the first value if a slot is listed twice.
        pos.emplace(*slot, *value);
    }
    return pos;
}

// The event ends at midnight, a number of days after the creation date. With a value of "1,7" and
// a creation on the 1st at 15:00, the end is the 8th at 00:00; at noon on the 7th 43200 seconds
// are left. The result turns negative once the end has passed, while nullopt means the setting is
// missing or malformed.
std::optional<int64_t> Pad_LotteryNormalData::EventSecondsLeft(uint32_t createTime, int32_t now) {
    CORV_HOTFIX_HOOK(std::optional<int64_t>, "__Pad_LotteryNormalData__EventSecondsLeft_UInt32_Int32_Int64__Delegate",
                     nullptr, createTime, now);
    const T_base_common_constant_ext* row = ExtRow(111);
    if (!row) {
        engine::LogError("CommonConstantExt表不包含111");
        return std::nullopt;
    }
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(row->VALUE, ",");
    if (parts.size() != 2) return std::nullopt;
    const int days = ExtensionMethods::ToInt(parts[1]);
    // Date() drops the time of day, so accounts created on the same day share one end.
    const common::DateTime end = TimerManager::StampToDateTime(int32_t(createTime)).Date().AddDays(days);
    // The difference is in milliseconds, hence the division.
    return (end - TimerManager::StampToDateTime(now)) / 1000;
}

// Writes the remaining count as given; an id not on offer changes nothing.
void Pad_LotteryNormalData::RefreshExhangeLeftCnt(int32_t id, int32_t leftCnt) {
    CORV_HOTFIX_HOOK(void, "__Pad_LotteryNormalData__RefreshExhangeLeftCnt_Int32_Int32_Void__Delegate", this, id,
                     leftCnt);
    for (Com::Message::LuckDrawExchangeMsg& offer : _exchangeItem)
        if (offer.id() == id) offer.set_leftcnt(leftCnt);
}

// The pointer refers into _exchangeItem and becomes invalid when InitExchange rebuilds the list.
const Com::Message::LuckDrawExchangeMsg* Pad_LotteryNormalData::GetExchangeInfo(int32_t id) const {
    CORV_HOTFIX_HOOK(const Com::Message::LuckDrawExchangeMsg*,
                     "__Pad_LotteryNormalData__GetExchangeInfo_Int32_LuckDrawExchangeMsg__Delegate", this, id);
    for (const Com::Message::LuckDrawExchangeMsg& offer : _exchangeItem)
        if (offer.id() == id) return &offer;
    return nullptr;
}

// With a total of 12 draws, an unclaimed award for 10 is claimable and one for 15 is not. A count
// without a state is not claimable.
bool Pad_LotteryNormalData::CntAwdClaimable(int32_t cnt) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_LotteryNormalData__CntAwdClaimable_Int32_Boolean__Delegate", this, cnt);
    auto it = _lottyCntAwdState.find(cnt);
    return it != _lottyCntAwdState.end() && it->second && LotteryCnt >= cnt;
}

// The order of the tests matters: the first-login flag lights the dot even with an empty wheel,
// while an empty wheel hides the free draw and the count awards.
bool Pad_LotteryNormalData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_LotteryNormalData__CheckSingleRed_Boolean__Delegate", this);
    if (FirstLoginLotteryRed) return true;
    if (_lottyAwdData.empty()) return false;
    if (FreeLotteryTm <= 0) return true;
    for (const auto& [cnt, item] : _lottyCntAwdData)
        if (CntAwdClaimable(cnt)) return true;
    return false;
}
