#include "features/boss/Pad_BossData.h"

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "protocol/proto/scene.pb.h"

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
