/*
 * Shows one kind of red packet with its name and a send button. InitMyRedPacketInfo hands the row
 * its record and whether it may be sent, and a tap then disarms the row, sends the packet, updates
 * the shared data and posts an event for the views. The sendable flag links the two steps.
 */
#include "features/lottery/panels/MyRedPacket.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesRedPacket.h"
#include "features/lottery/PadRedPacketEvents.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(MyRedPacket, engine::Behaviour, Field("nameLabel", &MyRedPacket::nameLabel),
          Field("btnLabel", &MyRedPacket::btnLabel), Field("sendBtn", &MyRedPacket::sendBtn));

namespace myredpacket {
// The button's collider takes taps only while the kind can be sent; an unsendable one is tinted
// black (a sendable one keeps its tint).
void SetSendable(const engine::Ref<engine::GameObject>& btn, const engine::Ref<UILabel>& label, bool on) {
    if (btn) {
        if (engine::Ref<engine::BoxCollider> box = btn->GetComponent<engine::BoxCollider>()) box->SetEnabled(on);
        if (!on) ExtensionMethods::SetGray(btn->GetComponent<UIButton>());
    }
    if (label) label->SetText(common::GameTexts::Language("RedPacket", on ? "otherLabel_1" : "otherLabel_7"));
}
}  // namespace myredpacket

// The handler is attached once here, so InitMyRedPacketInfo can refill the row for another packet
// without touching it.
void MyRedPacket::Awake() {
    CORV_HOTFIX_HOOK(void, "__MyRedPacket__Awake_Void__Delegate", this);
    lotteryclicks::OnTap(sendBtn, this, &MyRedPacket::OnClickSendRedPacket);
}

void MyRedPacket::InitMyRedPacketInfo(const T_base_redpacket_info& r, bool canSend) {
    CORV_HOTFIX_HOOK(void, "__MyRedPacket__InitMyRedPacketInfo_T_base_redpacket_info_Boolean_Void__Delegate", this, &r,
                     canSend);
    // Copied because the tap that needs the packet's id and division comes after this call has
    // returned.
    row = r;
    sendable = canSend;
    if (nameLabel) nameLabel->SetText(Pad_RedPacketData::PacketName(r.PACKET_ID));
    myredpacket::SetSendable(sendBtn, btnLabel, canSend);
}

void MyRedPacket::OnClickSendRedPacket() {
    CORV_HOTFIX_HOOK(void, "__MyRedPacket__OnClickSendRedPacket_Void__Delegate", this);
    // An inert button takes no tap: each kind is sent once.
    if (!sendable) return;
    // Cleared before the send, so a second tap returns at the check above. The collider stays on
    // here, which leaves this flag as the thing that stops repeats until the next
    // InitMyRedPacketInfo.
    sendable = false;
    if (sendBtn) ExtensionMethods::SetGray(sendBtn->GetComponent<UIButton>());
    CServicesRedPacket::SendRedPacjet(row.PACKET_ID, row.PACKET_DIVISION);
    // The list is updated before the event is posted, so a view that redraws on it reads the new
    // state.
    if (Pad_RedPacketData* data = Pad_RedPacketData::Get()) data->SetAllHongBaoList(row.PACKET_ID);
    PostUi(PadRedPacketEvents::UpdateMyRedPacket);
    // PlayUISound is an optional hook and is tested because it may be unset.
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
