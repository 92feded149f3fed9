#include "features/boss/Pad_BossData.h"

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "protocol/proto/scene.pb.h"
#include "ui/UIToolTipManager.h"

namespace {

void MidMessage(const char* key) {
    const std::string text = common::GameTexts::Language("boss", key);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

}  // namespace

Pad_BossData& Pad_BossData::Instance() {
    static Pad_BossData data;
    return data;
}

void Pad_BossData::HandleResetTransferTime(const Com::Message::S_RESET_TRANSFER_TIME& msg) {
    NextBossTransferTime = msg.transfertime();
    auto* m = MsgOneParam<int32_t>::Allocate(kUpdateTransferCD, NextBossTransferTime);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<int32_t>::Release(m);
}

bool Pad_BossData::ShowBuyDigongNum() {
    if (!DigongBossMapIds.count(currentMapId) || DigongBossKillLimitNum > 0) return false;
    MidMessage("cannotkillboss");
    return true;
}

bool Pad_BossData::ShowShenjiBossLimit() {
    if (curZldtId == 0 || curZldtKillMonsNum <= 0 || DigongKillCount < curZldtKillMonsNum) return false;
    MidMessage("cannotkillShenjiboss");
    return true;
}
