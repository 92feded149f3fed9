#include "features/pvp/PvpData.h"
#include "config/ConfigTextForms.h"

#include <utility>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "common/SingleMsg.h"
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
