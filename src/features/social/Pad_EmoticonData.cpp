#include "features/social/Pad_EmoticonData.h"

#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "hotfix/Hook.h"
#include "protocol/proto/social.pb.h"

void Pad_EmoticonData::ReceiveEmoticonMsg(const Com::Message::S_SEND_BIAOQING& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_EmoticonData__ReceiveEmoticonMsg_S_SEND_BIAOQING_Void__Delegate", nullptr, &msg);
    // The main screen reads the message while it handles it, inside this call.
    auto* m = MsgOneParam<const Com::Message::S_SEND_BIAOQING*>::Allocate(kShowemoticon, &msg);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<const Com::Message::S_SEND_BIAOQING*>::Release(m);
}
