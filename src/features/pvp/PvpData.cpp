#include "features/pvp/PvpData.h"
#include "config/ConfigTextForms.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_exchange_shop.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "world/entity/PlayerManager.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"

PvpData& PvpData::Instance() {
    static PvpData data;
    return data;
}

std::string PvpData::GetBossBelong(const std::string& fightid) const {
    auto it = BossBelong.find(fightid);
    return it == BossBelong.end() ? std::string() : it->second;
}

void PvpData::UpDataBianShenData(std::vector<int32_t> order) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpDataBianShenData_List_Void__Delegate", this, order);
    BianShenOrder = std::move(order);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("Pvp", "PvpMultipdes"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
    SingleMsg changed(kPvpBianShenChange);
    CorvEventFrame::UIBase::SendMsg(changed);
    auto* page = MsgOneParam<int32_t>::Allocate(kPvpPageRefresh, 3);
    CorvEventFrame::UIBase::SendMsg(*page);
    MsgOneParam<int32_t>::Release(page);
}

namespace {
std::map<int32_t, int32_t> PairMap(const std::string& value) {
    std::map<int32_t, int32_t> out;
    for (const auto& [k, v] : config::ConfigTextForms::ExactPairs(value)) out[k] = v;
    return out;
}
}  // namespace

void PvpData::UpdateBuyPvpNum(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateBuyPvpNum_String_Void__Delegate", this, value);
    buyPvpNum = PairMap(value);
}

void PvpData::UpdatePvpTotalEnter(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdatePvpTotalEnter_String_Void__Delegate", this, value);
    pvpTotalEnter = PairMap(value);
}

void PvpData::UpdatePvpExtNum(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdatePvpExtNum_String_Void__Delegate", this, value);
    pvpExtNum = PairMap(value);
    SingleMsg* m = SingleMsg::Allocate(kPvpExtNumChanged);
    CorvEventFrame::UIBase::SendMsg(*m);
    SingleMsg::Release(m);
}

void PvpData::UpdatePvpPoint(int32_t type, int32_t point, bool isinit) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdatePvpPoint_Int32_Int32_Boolean_Void__Delegate", this, type, point, isinit);
    pvpPoint[type] = point;
    auto* m = MsgOneParam<int32_t>::Allocate(kPvpPointChanged, type);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<int32_t>::Release(m);
}

void PvpData::UpdateReceivePvpReward(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateReceivePvpReward_String_Void__Delegate", this, value);
    receivePvpReward = config::ConfigTextForms::IntListOrNone(value);
}

void PvpData::UpdateReceiveGongxunReward(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__PvpData__UpdateReceiveGongxunReward_String_Void__Delegate", this, value);
    for (int32_t id : config::ConfigTextForms::IntListOrNone(value)) receiveGongxunReward.push_back(id);
}

PvpData::Links& PvpData::links() {
    static Links l;
    return l;
}

std::shared_ptr<PvpShopList> PvpData::GetShoppData(int32_t type, const std::vector<int32_t>& ids) {
    CORV_HOTFIX_HOOK(std::shared_ptr<PvpShopList>, "__PvpData__GetShoppData_Int32_List_Dictionary__Delegate", this, type,
                     ids);
    auto list = std::make_shared<PvpShopList>();
    const auto* shops = LoadConfigManager::ExchangeShopContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    auto listed = [level](const T_base_exchange_shop& row) { return row.SHOW_LEVEL < 0 || level >= row.SHOW_LEVEL; };
    const bool byIds =
        !ids.empty() && std::find(ServerRandomShop.begin(), ServerRandomShop.end(), type) != ServerRandomShop.end();
    if (shops) {
        if (byIds) {
            for (int32_t id : ids) {
                const T_base_exchange_shop* row = shops->dict.Get(id);
                if (!row) {
                    engine::LogError(fmt::format("shop {}: no exchange-shop row {}; left out", type, id));
                    continue;
                }
                if (listed(*row)) list->Set(id, PvpShopData{row, 0});
            }
        } else {
            for (const T_base_exchange_shop& row : shops->list)
                if (row.TYPE == type && listed(row) && !list->Find(row.SHOP_ID)) list->Set(row.SHOP_ID, PvpShopData{&row, 0});
        }
    }
    if (type == kArenaShop)
        ArenaShopItems = list;
    else if (type == kMultiPvpShop)
        MultiPvpShopItems = list;
    else if (type == kGuildShop || type == kGuildJieBiaoShop) {
        if (links().storeGuildShop)
            links().storeGuildShop(type, list);
        else
            engine::LogError(fmt::format("shop {}: no guild data to keep its list", type));
    }
    return list;
}

void PvpData::InitArenaAndPvpShopInfo() {
    CORV_HOTFIX_HOOK(void, "__PvpData__InitArenaAndPvpShopInfo_Void__Delegate", this);
    for (int32_t type : {kArenaShop, kMultiPvpShop, kGuildShop, kGuildJieBiaoShop}) GetShoppData(type);
}

void PvpData::SetShopButInfo(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg, bool multi) {
    CORV_HOTFIX_HOOK(void, "__PvpData__SetShopButInfo_S_SHOP_GET_EXCHANGE_LOG_Boolean_Void__Delegate", this, &msg,
                     multi);
    std::shared_ptr<PvpShopList>& list = multi ? MultiPvpShopItems : ArenaShopItems;
    if (!list) list = GetShoppData(multi ? kMultiPvpShop : kArenaShop);
    // A log names only what was bought: every other entry counts none.
    for (auto& [id, entry] : *list) entry.BuyCnt = 0;
    for (const auto& pair : msg.logmsg())
        if (PvpShopData* entry = list->Find(pair.key())) entry->BuyCnt = pair.value();
}

void PvpData::HandleCrossShopLog(const Com::Message::S_SHOP_GET_EXCHANGE_LOG& msg) {
    CORV_HOTFIX_HOOK(void, "__PvpData__HandleCrossShopLog_S_SHOP_GET_EXCHANGE_LOG_Void__Delegate", this, &msg);
    CrossShopLog.clear();
    for (const auto& pair : msg.logmsg()) CrossShopLog[pair.key()] = pair.value();
}

void PvpData::AddPvpLog(const std::string& str, bool isself) {
    CORV_HOTFIX_HOOK(void, "__PvpData__AddPvpLog_String_Boolean_Void__Delegate", this, str, isself);
    std::vector<std::string>& log = isself ? SelfPvpLog : PvpLog;
    if (log.size() >= kPvpLogLimit) log.erase(log.begin());
    log.push_back(str);
}
