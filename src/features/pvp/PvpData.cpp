#include "features/pvp/PvpData.h"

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
