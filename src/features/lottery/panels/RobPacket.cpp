/*
 * Drives the grab tip through its two states, waiting and opened, and fills it from server
 * messages. SetPlayerMsg or SetPacketID first names the packet, and OnClickRob sends the stored
 * Id. RobPacketPlayerDate and ShowRedPacketSign then turn a result into rows through ShowRows and
 * into a summary through SetPacketSender. Activating the tip runs OnEnable, which hides the rows,
 * so rows have to be filled after the tip is shown. The header kept in info decides whether
 * closing the tip asks for a fresh packet list.
 */
#include "features/lottery/panels/RobPacket.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/dump/DumpHooks.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesRedPacket.h"
#include "features/login/HeadControl.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/OtherPacketInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/red_packet.pb.h"
#include "resources/DynamicUIManager.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// SetBndRedInfo is registered as a method so that it can be reached by name, so a rename has to
// change both the string and the member.
CORV_TYPE(RobPacket, engine::Behaviour, Field("waitObj", &RobPacket::waitObj), Field("openObj", &RobPacket::openObj),
          Field("robBtn", &RobPacket::robBtn), Field("closeBtn", &RobPacket::closeBtn), Field("head", &RobPacket::head),
          Field("nameLabel", &RobPacket::nameLabel), Field("levelLabel", &RobPacket::levelLabel),
          Field("packetNameLabel", &RobPacket::packetNameLabel), Field("goldLabel", &RobPacket::goldLabel),
          Field("numLabel", &RobPacket::numLabel), Field("gold", &RobPacket::gold),
          Field("noPacket", &RobPacket::noPacket), Field("tipsLabel", &RobPacket::tipsLabel),
          Field("RoleCarr", &RobPacket::RoleCarr),
          Field("waitLabel", &RobPacket::waitLabel), Field("noticeToggle", &RobPacket::noticeToggle),
          Field("grid", &RobPacket::grid), Field("otherPacketInfo", &RobPacket::otherPacketInfo),
          Field("scrollViewPanel", &RobPacket::scrollViewPanel),
          Field("otherPacketTemplate", &RobPacket::otherPacketTemplate), Field("cai", &RobPacket::cai),
          Method("SetBndRedInfo", &RobPacket::SetBndRedInfo));

namespace robpacket {
// The grab tip in the screen dump: the packet it stands for and who sent it.
const int kDumpHook = engine::DumpHooks::Register<RobPacket>([](const RobPacket& r, engine::DumpWriter& w) {
    // playerMsg is null until a sender has been set, which prints as a dash. Any type other than 0
    // reads as opened.
    w.Line("red packet " + std::to_string(r.PacketID) + " id " + std::to_string(r.Id) + " from " +
           (r.playerMsg ? r.playerMsg->name() : std::string("-")) + (r.type == 0 ? " waiting" : " opened"));
});

std::string Text(std::string_view key) { return common::GameTexts::Language("RedPacket", key); }
}  // namespace robpacket


void RobPacket::Awake() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__Awake_Void__Delegate", this);
    // SetPacketSender joins these three words into its summary, so a summary built before Awake
    // would lack them.
    Total = robpacket::Text("Total");
    PacketNumbers = robpacket::Text("PacketNumbers");
    IsGet = robpacket::Text("IsGet");
    lotterywidgets::SetText(waitLabel, robpacket::Text("otherLabel_3"));
    lotterywidgets::SetText(tipsLabel, robpacket::Text("tips_5"));
    lotteryclicks::OnTap(robBtn, this, &RobPacket::OnClickRob);
    lotteryclicks::OnTap(closeBtn, this, &RobPacket::OnClickClose);
    if (noticeToggle) {
        Ref<RobPacket> self(this);
        // The handler holds a Ref and tests it on each change instead of using a bare this.
        EventDelegate::Add(noticeToggle->onChange, EventDelegate([self] {
                               if (self) self->OnToggleNotice();
                           }));
    }
    // A texture already set by the template is kept and not requested. caiRequested records which
    // case it was, so that OnDestroy releases only what was asked for here.
    if (cai && !cai->mainTexture()) {
        caiRequested = true;
        DynamicUIManager::LoadTexture("cai", cai, {}, true, {});
    }
}

void RobPacket::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__OnEnable_Void__Delegate", this);
    HideRows();
    // The toggle reads "no notices": on while notices are off.
    if (const Pad_RedPacketData* data = Pad_RedPacketData::Get(); noticeToggle && data)
        noticeToggle->Set(!data->ShowMainRedPacket, true);
}

void RobPacket::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__OnDestroy_Void__Delegate", this);
    if (caiRequested) DynamicUIManager::UnLoadDynamicUI("cai", eUnLoadSource::PanelClose);
    caiRequested = false;
}

// Hiding ignores type and leaves waitObj, openObj and the type member untouched, which is why
// OnClickClose clears the two objects itself.
void RobPacket::Show(bool show, int type) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__Show_Boolean_Int32_Void__Delegate", this, show, type);
    // Types other than waiting (0) and opened (1) leave both states as they stand.
    if (show && (type == 0 || type == 1)) {
        this->type = type;
        lotterywidgets::SetActive(waitObj, type == 0);
        lotterywidgets::SetActive(openObj, type == 1);
    }
    shown = show;
    // Last, so the right state object is already chosen when the tip becomes visible.
    gameObject()->SetActive(show);
}

// Prepares the tip for a grab but does not show it; Show is a separate call.
void RobPacket::SetPlayerMsg(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__SetPlayerMsg_BasePlayerMsg_Int32_Int32_Void__Delegate", this, &sender, packetId,
                     id);
    // The message is copied because the tip outlives the call that handed it over.
    playerMsg = std::make_shared<const Com::Message::BasePlayerMsg>(sender);
    PacketID = packetId;
    // A tip opened from the main screen belongs to no panel tab.
    info = RobRedPacketInfo{};
    // This call also stores id in Id, the value OnClickRob sends.
    SetRobPacketData(sender, packetId, id, Pad_RedPacketData::PacketName(packetId));
}

// Stores Id alone; PacketID and playerMsg are left to the caller.
void RobPacket::SetRobPacketData(const Com::Message::BasePlayerMsg& sender, int32_t packetId, int32_t id,
                                 const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__SetRobPacketData_BasePlayerMsg_Int32_Int32_String_Void__Delegate", this,
                     &sender, packetId, id, name);
    ShowSender(sender, false);
    Id = id;
    lotterywidgets::SetText(packetNameLabel, name);
}

// Call this before ShowRedPacketSign, which reads flag: with 0 the waiting state comes up even if
// the message has rows.
void RobPacket::SetPacketID(int32_t packetId, int32_t id, int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__SetPacketID_Int32_Int32_Int32_Void__Delegate", this, packetId, id, flag);
    PacketID = packetId;
    Id = id;
    this->flag = flag;
}

void RobPacket::ShowSender(const Com::Message::BasePlayerMsg& sender, bool asResult) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__ShowSender_BasePlayerMsg_Boolean_Void__Delegate", this, &sender, asResult);
    if (head)
        head->SetIcon(&sender);
    // The waiting form does not touch the career icon. A level of 30 reads "30" here and "Lv.30"
    // over a result.
    if (!asResult) {
        lotterywidgets::SetText(nameLabel, sender.name());
        lotterywidgets::SetText(levelLabel, std::to_string(sender.level()));
        return;
    }
    if (RoleCarr) RoleCarr->SetSpriteName("Carr_" + std::to_string(sender.career()));
    lotterywidgets::SetText(levelLabel, "Lv." + std::to_string(sender.level()));
    lotterywidgets::SetText(nameLabel, sender.name() + robpacket::Text("WhoseRedPacket"));
}

void RobPacket::SetPacketSender(const RobRedPacketInfo& header) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__SetPacketSender_RobRedPacketInfo_Void__Delegate", this, &header);
    // Kept for OnClickClose, which reads packetType from it.
    info = header;
    playerMsg = std::make_shared<const Com::Message::BasePlayerMsg>(header.basePlayerMsg);
    ShowSender(header.basePlayerMsg, true);
    // A result without a name keeps the name the tip shows already.
    if (!header.packetName.empty()) lotterywidgets::SetText(packetNameLabel, header.packetName);
    const std::string all = std::to_string(header.PacketAllNum);
    // Nothing was got, so the summary gives the total handed out instead of a grabbed count. With
    // 10 shares and a sum of 500 it reads "10", PacketNumbers, a comma, Total, "500" and the
    // GodIsNull text.
    if (header.GetMoney < 1) {
        lotterywidgets::SetActive(gold, false);
        lotterywidgets::SetActive(noPacket ? noPacket->gameObject() : Ref<engine::GameObject>(), true);
        lotterywidgets::SetText(noPacket, robpacket::Text("tips_1"));
        lotterywidgets::SetText(numLabel, all + PacketNumbers + "," + Total + std::to_string(header.sumMoney) +
                                                  robpacket::Text("GodIsNull"));
        return;
    }
    lotterywidgets::SetActive(gold, true);
    lotterywidgets::SetText(goldLabel, std::to_string(header.GetMoney));
    lotterywidgets::SetActive(noPacket ? noPacket->gameObject() : Ref<engine::GameObject>(), false);
    // PacketNum is subtracted to get the shares grabbed: with PacketAllNum 10 and PacketNum 4 the
    // count reads "6/10".
    lotterywidgets::SetText(numLabel, Total + all + PacketNumbers + "," + IsGet +
                                              std::to_string(header.PacketAllNum - header.PacketNum) + "/" + all +
                                              PacketNumbers);
}

// Fills the rows SetBndRedInfo built and makes no new ones, so grabs beyond their number are
// dropped with a warning.
void RobPacket::ShowRows(const google::protobuf::RepeatedPtrField<Com::Message::getPacketMsg>& rows) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__ShowRows_List_Void__Delegate", this, rows);
    if (size_t(rows.size()) > otherPacketInfo.size())
        engine::LogWarningF("RobPacket: {} grabs, the first {} shown", rows.size(), otherPacketInfo.size());
    // Walks every row, not every grab, so that rows left from a longer list are hidden: with 50
    // rows and 3 grabs, rows 0 to 2 are filled and 3 to 49 go off.
    for (size_t i = 0; i < otherPacketInfo.size(); ++i) {
        const Ref<OtherPacketInfo>& row = otherPacketInfo[i];
        if (!row) continue;
        const bool used = i < size_t(rows.size());
        row->gameObject()->SetActive(used);
        if (used) row->InitOtherPacketInfo(rows[int(i)]);
    }
    // The layout runs once the active rows are settled, and the scroll position is reset after the
    // rows have their places.
    if (grid) grid->Reposition();
    if (scrollViewPanel) scrollViewPanel->ResetPosition();
}

// Needs no data and accepts an empty list, so it can run before SetBndRedInfo.
void RobPacket::HideRows() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__HideRows_Void__Delegate", this);
    for (const Ref<OtherPacketInfo>& row : otherPacketInfo)
        if (row) row->gameObject()->SetActive(false);
}

void RobPacket::SetBndRedInfo() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__SetBndRedInfo_Void__Delegate", this);
    if (!grid) return;
    if (!otherPacketTemplate) {
        engine::LogError("RobPacket.SetBndRedInfo: no row template");
        return;
    }
    // The list gets its full size first, so each copy lands at its own index. An entry that stays
    // empty is skipped by ShowRows and HideRows.
    otherPacketInfo.assign(kMaxRows, Ref<OtherPacketInfo>());
    for (size_t i = 0; i < kMaxRows; ++i) {
        Ref<engine::GameObject> go = engine::Instantiate(otherPacketTemplate, grid->transform());
        go->SetActive(true);
        go->transform()->SetLocalScale({1, 1, 1});
        otherPacketInfo[i] = go->GetComponent<OtherPacketInfo>();
    }
}

void RobPacket::RobPacketPlayerDate(const Com::Message::S_GET_REDPACKET& msg, int32_t tab) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__RobPacketPlayerDate_S_GET_REDPACKET_Int32_Void__Delegate", this, &msg, tab);
    const Pad_RedPacketData* data = Pad_RedPacketData::Get();
    // Stored before the data check, so a later ShowRedPacketSign uses this tab even when this call
    // stops early.
    _packetType = tab;
    if (!data) return;
    // Show has to come before ShowRows: activating a hidden tip runs OnEnable, whose HideRows
    // would otherwise switch the filled rows off again.
    Show(true, 1);
    ShowRows(msg.redpacketinfo().getpacketlist());
    SetPacketSender(data->SetGetRedPacketInfo(msg, _packetType));
}

void RobPacket::ShowRedPacketSign(const Com::Message::S_SHOW_SIGN_PACKET_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__ShowRedPacketSign_S_SHOW_SIGN_PACKET_INFO_Void__Delegate", this, &msg);
    shown = true;
    gameObject()->SetActive(true);
    // OnEnable does not run again for a tip that is already active, so the old rows are cleared
    // here as well.
    HideRows();
    const Pad_RedPacketData* data = Pad_RedPacketData::Get();
    // Three cases end in the waiting state: no panel data, no grabs in the message, or a flag of
    // 0.
    if (!data || msg.redpacketinfo().getpacketlist_size() == 0 || flag == 0) {
        // Only the open button comes up; an opened state shown before stays as it is.
        type = 0;
        lotterywidgets::SetActive(waitObj, true);
        return;
    }
    // The opened state comes up; a waiting state shown before stays as it is.
    type = 1;
    lotterywidgets::SetActive(openObj, true);
    ShowRows(msg.redpacketinfo().getpacketlist());
    SetPacketSender(data->SetShowSignPacketInfo(msg, _packetType));
}

void RobPacket::OnClickRob() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__OnClickRob_Void__Delegate", this);
    // The tip stays in its waiting state after this; RobPacketPlayerDate switches it to opened
    // when it is given the result.
    CServicesRedPacket::RobRedPacket(Id);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

void RobPacket::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__OnClickClose_Void__Delegate", this);
    Show(false, 0);
    // ShowRedPacketSign switches on one state object without switching off the other, so both must
    // be off before the tip is used again.
    lotterywidgets::SetActive(waitObj, false);
    lotterywidgets::SetActive(openObj, false);
    GUIManager* gui = GUIManager::Instance();
    // Asks for the list of the tab the last header belonged to, and only while the panel is open.
    // SetPlayerMsg resets info, so a tip from the main screen does not ask.
    if (info.packetType > 0 && gui && gui->GetPanelIsShowByName("Pad_RedPacket"))
        CServicesRedPacket::SendRedPacketInfo(info.packetType);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Inverse of the line in OnEnable, so the two agree: ShowMainRedPacket true gives an unticked
// toggle, and an unticked toggle writes true back.
void RobPacket::OnToggleNotice() {
    CORV_HOTFIX_HOOK(void, "__RobPacket__OnToggleNotice_Void__Delegate", this);
    if (Pad_RedPacketData* data = Pad_RedPacketData::Get(); data && noticeToggle)
        data->ShowMainRedPacket = !noticeToggle->value();
}
