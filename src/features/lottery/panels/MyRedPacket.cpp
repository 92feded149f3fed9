#include "features/lottery/panels/MyRedPacket.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesRedPacket.h"
#include "features/lottery/PadRedPacketEvents.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(MyRedPacket, engine::Behaviour, Field("nameLabel", &MyRedPacket::nameLabel),
          Field("btnLabel", &MyRedPacket::btnLabel), Field("sendBtn", &MyRedPacket::sendBtn));

namespace myredpacket {
void SetSendable(const engine::Ref<engine::GameObject>& btn, const engine::Ref<UILabel>& label, bool on) {
    if (btn)
        if (engine::Ref<UIButton> b = btn->GetComponent<UIButton>()) b->SetIsEnabled(on);
    if (label) {
        label->SetText(common::GameTexts::Language("RedPacket", on ? "otherLabel_1" : "otherLabel_7"));
        if (!on) UIUtility::ChangeFontStyle(*label, "grey");
    }
}
}  // namespace myredpacket


void MyRedPacket::Awake() { lotteryclicks::OnTap(sendBtn, this, &MyRedPacket::OnClickSendRedPacket); }

void MyRedPacket::InitMyRedPacketInfo(const T_base_redpacket_info& r, bool canSend) {
    CORV_HOTFIX_HOOK(void, "__MyRedPacket__InitMyRedPacketInfo_T_base_redpacket_info_Boolean_Void__Delegate", this, &r,
                     canSend);
    row = r;
    sendable = canSend;
    if (nameLabel) nameLabel->SetText(Pad_RedPacketData::PacketName(r.PACKET_ID));
    myredpacket::SetSendable(sendBtn, btnLabel, canSend);
}

void MyRedPacket::OnClickSendRedPacket() {
    CORV_HOTFIX_HOOK(void, "__MyRedPacket__OnClickSendRedPacket_Void__Delegate", this);
    // An inert button takes no tap: each kind is sent once.
    if (!sendable) return;
    sendable = false;
    myredpacket::SetSendable(sendBtn, btnLabel, false);
    CServicesRedPacket::SendRedPacjet(row.PACKET_ID, row.PACKET_DIVISION);
    if (Pad_RedPacketData* data = Pad_RedPacketData::Get()) data->SetAllHongBaoList(row.PACKET_ID);
    PostUi(PadRedPacketEvents::UpdateMyRedPacket);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
