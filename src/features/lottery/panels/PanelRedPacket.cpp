/*
 * Fills one packet slot from a PanelPacketInfo and turns taps on its two buttons into requests for
 * that packet. ResetSlot brings the slot to a blank, hidden state, and SetPacket lays a packet
 * over it, relying on that state for whatever it does not set itself. SetPacket keeps a copy of
 * the packet in packetInfo, and both tap handlers read their ids from there to post
 * ShowRobPacketPanel and call CServicesRedPacket.
 */
#include "features/lottery/panels/PanelRedPacket.h"

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesRedPacket.h"
#include "features/lottery/PadRedPacketEvents.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/Pad_RedPacket.h"
#include "hotfix/Hook.h"
#include "ui/PadHost.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;

// packetInfo is not registered, because SetPacket fills it at run time and the template does not.
CORV_TYPE(PanelRedPacket, engine::Behaviour, Field("root", &PanelRedPacket::root),
          Field("takeRedPacketTexture", &PanelRedPacket::takeRedPacketTexture),
          Field("takeRedPacketButton", &PanelRedPacket::takeRedPacketButton), Field("checkBtn", &PanelRedPacket::checkBtn),
          Field("conditionName", &PanelRedPacket::conditionName), Field("packetPlayerName", &PanelRedPacket::packetPlayerName),
          Field("conditionLabel", &PanelRedPacket::conditionLabel), Field("reached", &PanelRedPacket::reached),
          Field("noReached", &PanelRedPacket::noReached), Field("openState", &PanelRedPacket::openState));

namespace redpacketslot {
void Show(const Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// Switches the object that carries the widget, so anything placed under that object goes with it.
template <class W>
void Show(const Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
// The caption of an object's first child label.
void Caption(const Ref<engine::GameObject>& go, std::string_view key) {
    if (!go) return;
    if (Ref<UILabel> label = go->GetComponentInChildren<UILabel>(true))
        label->SetText(common::GameTexts::Language("RedPacket", key));
}
}  // namespace redpacketslot


void PanelRedPacket::Awake() {
    CORV_HOTFIX_HOOK(void, "__PanelRedPacket__Awake_Void__Delegate", this);
    if (root && takeRedPacketTexture) root->LoadTextrue("cai", takeRedPacketTexture, false);
    redpacketslot::Caption(checkBtn, "otherLabel_4");
    redpacketslot::Caption(reached, "otherLabel_5");
    redpacketslot::Caption(noReached, "otherLabel_6");
    lotteryclicks::OnTap(takeRedPacketButton, this, &PanelRedPacket::OnClickRobRedPacket);
    lotteryclicks::OnTap(checkBtn, this, &PanelRedPacket::OnClickCheck);
}

// Run this before SetPacket when a slot is reused. packetInfo keeps its old value, but the buttons
// that read it are hidden.
void PanelRedPacket::ResetSlot() {
    CORV_HOTFIX_HOOK(void, "__PanelRedPacket__ResetSlot_Void__Delegate", this);
    // SetPacket sets kOpened and never kClosed, so without this a reused slot would keep the
    // opened look.
    if (openState) openState->SetSpriteName(kClosed);
    gameObject()->SetActive(false);
    for (const Ref<engine::GameObject>& go : {reached, noReached, takeRedPacketButton, checkBtn}) redpacketslot::Show(go, false);
    for (const Ref<UILabel>& label : {conditionName, packetPlayerName, conditionLabel}) redpacketslot::Show(label, false);
}

// The slot's own object is not activated here, so after ResetSlot the caller has to show it.
void PanelRedPacket::SetPacket(const PanelPacketInfo& info, int tab) {
    CORV_HOTFIX_HOOK(void, "__PanelRedPacket__SetPacket_PanelPacketInfo_Int32_Void__Delegate", this, &info, tab);
    for (const Ref<UILabel>& label : {conditionName, packetPlayerName, conditionLabel}) redpacketslot::Show(label, true);
    packetInfo = info;
    redpacketslot::Show(checkBtn, info.isShowCheckBtn);
    redpacketslot::Show(takeRedPacketButton, info.isShowRobBtn);
    lotterywidgets::SetText(packetPlayerName, info.packetPlayerName);
    lotterywidgets::SetText(conditionName, info.conditionName);
    lotterywidgets::SetText(conditionLabel, info.conditionTip);
    if (info.isShowCheckBtn && openState) openState->SetSpriteName(kOpened);
    // Tab 4 gets no mark, and there both stay as ResetSlot left them. On other tabs exactly one
    // comes up at first: isShowCondition true shows reached and hides noReached.
    if (tab != 4) {
        redpacketslot::Show(reached, info.isShowCondition);
        redpacketslot::Show(noReached, !info.isShowCondition);
        // On tab 3 a packet with the check button drops both marks again, so the button stands
        // alone.
        if (tab == 3 && info.isShowCheckBtn) {
            redpacketslot::Show(reached, false);
            redpacketslot::Show(noReached, false);
            return;
        }
    }
    // The grab button replaces the marks on every tab that gets here: with isShowCondition and
    // isShowRobBtn both true, reached is switched on above and off again here.
    if (info.isShowRobBtn) {
        redpacketslot::Show(reached, false);
        redpacketslot::Show(noReached, false);
    }
}

void PanelRedPacket::OnClickRobRedPacket() {
    CORV_HOTFIX_HOOK(void, "__PanelRedPacket__OnClickRobRedPacket_Void__Delegate", this);
    // Empty until the first SetPacket, so an earlier tap does nothing.
    if (!packetInfo) return;
    PostUi<int32_t, int32_t, int32_t>(uint16_t(PadRedPacketEvents::ShowRobPacketPanel), packetInfo->PacketID,
                                      packetInfo->Id, 1);
    CServicesRedPacket::RobRedPacket(packetInfo->Id);
}

void PanelRedPacket::OnClickCheck() {
    CORV_HOTFIX_HOOK(void, "__PanelRedPacket__OnClickCheck_Void__Delegate", this);
    if (!packetInfo) return;
    CServicesRedPacket::CheckSignPacketInfo(packetInfo->Id);
    PostUi<int32_t, int32_t, int32_t>(uint16_t(PadRedPacketEvents::ShowRobPacketPanel), packetInfo->PacketID,
                                      packetInfo->Id, 1);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
