/*
 * Drives the red-packet panel from two sources, toggle events and PadRedPacketEvents messages.
 * Choosing a tab stores its number in _packetType and requests that tab's list. Tabs 1 and 2 are
 * drawn at once from the rows Pad_RedPacketData builds, while tabs 3 and 4 stay blank until the
 * ShowRedpacketInfo message arrives. The tabs share one set of slots in packetInfo, so slots are
 * reset before another tab's packets go in. The player's own packets take a separate path:
 * ShowMyPacketInfo builds the items and SetMyRedPacket then marks and reorders them, in that
 * order. Grabbing is handed on to the red-packet tooltip.
 */
#include "features/lottery/panels/Pad_RedPacket.h"

#include <string>
#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesRedPacket.h"
#include "features/bag/BagPacks.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/lottery/PadRedPacketEvents.h"
#include "features/lottery/Pad_RedPacketData.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/MyRedPacket.h"
#include "features/lottery/panels/PanelRedPacket.h"
#include "features/lottery/panels/RobPacket.h"
#include "features/role/RoleInfo.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/red_packet.pb.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

// The quoted names tie the template's values to the members, so renaming a member must leave its
// string as the template has it, odd spellings included. SetBndRedInfo is registered as a method
// so that it can be called by name.
CORV_TYPE(Pad_RedPacket, PadBase, Field("rolePacket", &Pad_RedPacket::rolePacket),
          Field("myPacketTemplate", &Pad_RedPacket::myPacketTemplate), Field("FamilyRedBtn", &Pad_RedPacket::FamilyRedBtn),
          Field("noRedPaacketPanel", &Pad_RedPacket::noRedPaacketPanel), Field("TipPanel", &Pad_RedPacket::TipPanel),
          Field("TipMask", &Pad_RedPacket::TipMask), Field("TipBtn", &Pad_RedPacket::TipBtn),
          Field("CloseBtn", &Pad_RedPacket::CloseBtn), Field("packetTemplate", &Pad_RedPacket::packetTemplate),
          Field("packetInfo", &Pad_RedPacket::packetInfo),
          Field("redPacketPanelGrid", &Pad_RedPacket::redPacketPanelGrid), Field("myPacketGrid", &Pad_RedPacket::myPacketGrid),
          Field("redPacketScroll", &Pad_RedPacket::redPacketScroll), Field("myScrollview", &Pad_RedPacket::myScrollview),
          Field("dayNum", &Pad_RedPacket::dayNum), Field("packetSum", &Pad_RedPacket::packetSum),
          Field("noRedPacketLabel", &Pad_RedPacket::noRedPacketLabel), Field("ToggleLabel", &Pad_RedPacket::ToggleLabel),
          Field("tagLabel", &Pad_RedPacket::tagLabel), Field("ToggleOnOff", &Pad_RedPacket::ToggleOnOff),
          engine::Method("SetBndRedInfo", &Pad_RedPacket::SetBndRedInfo));

namespace redpacketpanel {

// The colours of the grab counters (the shared Font_C2 and Font_C3).
constexpr const char* kFontC2 = "[2E5B90]";
constexpr const char* kFontC3 = "[407FDC]";
// Frames that LayOutLater waits before it lays out the slots.
constexpr int kLayOutFrames = 3;

std::string Text(std::string_view key) { return common::GameTexts::Language("RedPacket", key); }
// Gives null when there is no tooltip manager, when its ToolRobPacket is empty, or when that
// object does not implement RobPacketCalls. Callers have to test the result.
RobPacketCalls* GrabTip() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    return tips ? dynamic_cast<RobPacketCalls*>(tips->ToolRobPacket.get()) : nullptr;
}
// Switching the grid off and on leaves it enabled whatever its state was before, and Reposition
// then places the children in the same call.
void Relayout(const Ref<UIGrid>& grid) {
    if (!grid) return;
    grid->SetEnabled(false);
    grid->SetEnabled(true);
    grid->Reposition();
}
void ResetScroll(const Ref<UIScrollView>& scroll) {
    if (scroll) scroll->ResetPosition();
}

}  // namespace redpacketpanel

namespace rp = redpacketpanel;

void Pad_RedPacket::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_redpacket";
}

void Pad_RedPacket::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    // Texts go to labels by index, so the order of tagLabel in the template matters. The first
    // eight labels come in pairs with the same text: tagLabel[2] and tagLabel[3] both show
    // tagLabel_1. The loop stops at the shorter of the two arrays.
    static constexpr const char* kTags[] = {"tagLabel_0", "tagLabel_0", "tagLabel_1", "tagLabel_1", "tagLabel_2", "tagLabel_2",
                                            "tagLabel_3", "tagLabel_3", "tagLabel_4", "tips_3",     "tips_4"};
    for (size_t i = 0; i < tagLabel.size() && i < std::size(kTags); ++i) lotterywidgets::SetText(tagLabel[i], rp::Text(kTags[i]));
    // Kept as a member because ShowRedpacketInfo puts it in front of the number of grabs left each
    // time it redraws the counter.
    tadayLabel = rp::Text("otherLabel_0");
    lotterywidgets::SetText(noRedPacketLabel, rp::Text("tips_2"));
    lotterywidgets::SetText(ToggleLabel, rp::Text("tips_6"));
}

void Pad_RedPacket::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    // The callbacks below capture this Ref by value and test it before each use, as they can run
    // long after this method has returned.
    Ref<Pad_RedPacket> self(this);
    for (const Ref<UIToggle>& t : Toggles)
        if (t)
            EventDelegate::Add(t->onChange, EventDelegate([self] {
                                   if (self) self->OnToggleValueChange();
                               }));
    if (ToggleOnOff)
        EventDelegate::Add(ToggleOnOff->onChange, EventDelegate([self] {
                               if (self) self->UIToggleOnOff();
                           }));
    lotteryclicks::OnTap(TipBtn, this, &Pad_RedPacket::OnClickTipBtn);
    lotteryclicks::OnTap(CloseBtn, this, &Pad_RedPacket::ClosePanel);
    lotteryclicks::OnTap(FamilyRedBtn, this, &Pad_RedPacket::OnClickFamilyRedBtn);
    // OnClickTipBtn opens the help panel, and a tap on the mask closes it. The handler is assigned
    // and not added, so it takes the place of an earlier onClick on that object.
    if (TipMask)
        UIEventListener::Get(TipMask)->onClick = [self](Ref<engine::GameObject>) {
            if (self) lotterywidgets::SetActive(self->TipPanel, false);
        };
}

void Pad_RedPacket::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Loading comes first because ShowMyPacketInfo reads the own-packet list. SetMyRedPacket has
    // to follow, since it works on the items ShowMyPacketInfo leaves in selfPacketList.
    if (Pad_RedPacketData* data = Pad_RedPacketData::Get()) data->LoadMyRedPacketData();
    ShowMyPacketInfo();
    SetMyRedPacket();
    SetCurrentToggle(0);
    RegistMsgId<PadRedPacketEvents>();
    // Brings the switch in line with the stored choice. UIToggleOnOff carries the value the other
    // way when the player changes it.
    if (const Pad_RedPacketData* data = Pad_RedPacketData::Get(); data && ToggleOnOff)
        ToggleOnOff->Set(data->ShowMainRedPacket, true);
}

void Pad_RedPacket::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
    // The main screen's chat mark is cleared on every hide (the main screen sits beside this layer).
    if (BagPacksHooks::CheckChatRed) BagPacksHooks::CheckChatRed();
}

// Showing refreshes the guild data for members and picks between two controls: with a clan the
// second toggle is active, without one FamilyRedBtn is. rolePacket is activated last, after both
// are settled. Hiding only deactivates rolePacket here, and the rest is left to BaseShowPad.
void Pad_RedPacket::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (!isShow) {
        lotterywidgets::SetActive(rolePacket, false);
        return;
    }
    const ClanData* clan = GameDataManager::clanData.get();
    const bool hasClan = clan && clan->hasClan();
    if (hasClan) CServicesGuild::SendGuildGetInfo();
    lotterywidgets::SetActive(FamilyRedBtn, !hasClan);
    if (Toggles.size() > 1 && Toggles[1]) Toggles[1]->gameObject()->SetActive(hasClan);
    lotterywidgets::SetActive(rolePacket, true);
}

void Pad_RedPacket::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    switch (static_cast<PadRedPacketEvents>(msg.msgId)) {
        case PadRedPacketEvents::ShowRolePacketPanel: lotterywidgets::SetActive(rolePacket, true); break;
        case PadRedPacketEvents::ShowRobPacketPanel:
            // A message with this id but another payload type fails the cast and is ignored.
            if (auto* m = dynamic_cast<MsgParams<int32_t, int32_t, int32_t>*>(&msg))
                SetPacketID(m->Data(), m->DataTwo(), m->DataThree());
            break;
        case PadRedPacketEvents::ShowRedpacketInfo:
            // Tabs 1 and 2 were already filled by InitPacket, so only the guild and grab tabs are
            // drawn here. The two counters are written in ShowRedpacketInfo as well, so they also
            // change only on tabs 3 and 4. The scroll view goes back to its start on every tab.
            if (_packetType == 3 || _packetType == 4) ShowRedpacketInfo();
            rp::ResetScroll(redPacketScroll);
            break;
        case PadRedPacketEvents::UpdateMyRedPacket:
            ShowMyPacketInfo();
            SetMyRedPacket();
            break;
        // Asks again for the list of the tab that is open now. Nothing is redrawn until a
        // ShowRedpacketInfo message comes in.
        case PadRedPacketEvents::SendPadRacketBack: CServicesRedPacket::SendRedPacketInfo(_packetType); break;
        case PadRedPacketEvents::GetRedPacket:
            // The payload is a bare pointer, so it is checked for null and used within this call,
            // never stored.
            if (auto* m = dynamic_cast<MsgParams<const Com::Message::S_GET_REDPACKET*>*>(&msg); m && m->Data())
                GetRedPacket(*m->Data());
            break;
        default: break;
    }
}

// Items are rebuilt only when their number differs from the number of packets. With 3 items and 3
// packets nothing is created, and the last loop just gives each item its new row. That loop passes
// true for every packet, which is why SetMyRedPacket must run afterwards to mark the sent ones
// again.
void Pad_RedPacket::ShowMyPacketInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__ShowMyPacketInfo_Void__Delegate", this);
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    if (!data) return;
    const std::vector<T_base_redpacket_info>& own = data->MyHavePacket();
    if (own.size() != selfPacketList.size() && myPacketGrid) {
        Ref<engine::Transform> parent = myPacketGrid->gameObject()->transform();
        // The template may itself sit under the grid, so it is spared; the copies below are made
        // from it.
        for (engine::Transform* child : engine::ChildList(parent->children()))
            if (child && child->gameObject() != myPacketTemplate) engine::Destroy(child->gameObject());
        selfPacketList.clear();
        for (size_t i = 0; i < own.size() && myPacketTemplate; ++i) {
            Ref<engine::GameObject> go = engine::Instantiate(myPacketTemplate, parent);
            go->SetActive(true);
            go->transform()->SetLocalScale({1, 1, 1});
            if (Ref<MyRedPacket> item = go->GetComponent<MyRedPacket>()) selfPacketList.push_back(item);
        }
    }
    for (size_t i = 0; i < selfPacketList.size() && i < own.size(); ++i)
        if (selfPacketList[i]) selfPacketList[i]->InitMyRedPacketInfo(own[i], true);
}

// Each kind in AllHongBaoList moves its matching items to the end, so sent packets finish in that
// list's order. With items 5, 7, 9 and the list 7, 5, the order goes to 5, 9, 7 and then to 9, 7,
// 5. Only the order of the grid's children changes; selfPacketList keeps the data's order, which
// ShowMyPacketInfo relies on when it pairs items with rows by index.
void Pad_RedPacket::SetMyRedPacket() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__SetMyRedPacket_Void__Delegate", this);
    const Pad_RedPacketData* data = Pad_RedPacketData::Get();
    if (!data) return;
    // Sent packets follow the unsent ones.
    for (int32_t kind : data->AllHongBaoList)
        for (const Ref<MyRedPacket>& item : selfPacketList)
            if (item && item->row.PACKET_ID == kind) {
                item->InitMyRedPacketInfo(item->row, false);
                item->gameObject()->transform()->SetAsLastSibling();
            }
    // The moves above change only the order of the children, so the grid has to place them anew.
    rp::Relayout(myPacketGrid);
}

void Pad_RedPacket::OnToggleValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__OnToggleValueChange_Void__Delegate", this);
    UIToggle* changed = UIToggle::current;
    // A tab change reports both the toggle going off and the one going on. Only the one now on,
    // and only in this panel's group, may go further, or the list would be requested twice.
    if (!changed || !changed->value() || changed->group != kToggleGroup) return;
    // Tabs are recognised by the name of the toggle's game object, so these strings must match the
    // template. A toggle with another name leaves _packetType as it was and sends no request,
    // though the slots are still redrawn below.
    static constexpr std::pair<std::string_view, int32_t> kTabs[] = {
        {"selfRacketBtn", 4}, {"familyRacketBtn", 3}, {"dayRacketBtn", 2}, {"chengJiuRacketBtn", 1}};
    for (const auto& [name, tab] : kTabs)
        if (changed->gameObject()->name() == name) {
            _packetType = tab;
            CServicesRedPacket::SendRedPacketInfo(tab);
        }
    // Has to come after _packetType is set, because InitPacket chooses what to draw by it.
    InitPacket();
    lotterywidgets::ClickSound();
}

// Blanks every slot first so that nothing of the previous tab stays behind, then fills tabs 1 and
// 2. Rows beyond the number of slots are dropped.
void Pad_RedPacket::InitPacket() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__InitPacket_Void__Delegate", this);
    for (const Ref<PanelRedPacket>& slot : packetInfo)
        if (slot) slot->ResetSlot();
    if (_packetType == 1 || _packetType == 2) {
        if (Pad_RedPacketData* data = Pad_RedPacketData::Get()) {
            const std::vector<PanelPacketInfo> rows = data->UpdateSetPacketNum(_packetType);
            for (size_t i = 0; i < rows.size() && i < packetInfo.size(); ++i)
                if (const Ref<PanelRedPacket>& slot = packetInfo[i]) {
                    slot->ResetSlot();
                    slot->gameObject()->SetActive(true);
                    slot->SetPacket(rows[i], _packetType);
                }
        }
    }
    // On tab 4 the notice keeps its state for now, as only ShowRedpacketInfo knows whether the
    // list is empty.
    if (_packetType != 4) lotterywidgets::SetActive(noRedPaacketPanel, false);
    LayOutLater();
}

void Pad_RedPacket::LayOutLater() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__LayOutLater_Void__Delegate", this);
    Ref<Pad_RedPacket> self(this);
    // The panel may be gone when the delay ends, hence the test inside. This resets myScrollview;
    // redPacketScroll is reset in ProcessEvent instead.
    DelayAction(rp::kLayOutFrames, [self] {
        if (!self) return;
        rp::Relayout(self->redPacketPanelGrid);
        rp::ResetScroll(self->myScrollview);
    });
}

// The bonus text holds entries "from,to,bonus" separated by semicolons, with both ends of the VIP
// range included. With a base of 10 and "1,3,2;4,6,5", VIP 5 skips the first entry, matches the
// second and gets 15, while VIP 0 matches none and gets 10. The first match wins, entries without
// exactly three parts are skipped, and a missing role counts as VIP 0.
int32_t Pad_RedPacket::GetPacketCanReceiveCnt() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_RedPacket__GetPacketCanReceiveCnt_Int32__Delegate", nullptr);
    const int32_t base = LoadConfigManager::GetCommonConstant(kDailyGrabsKey);
    if (!config::GeneralValues::HasCommonConstantExt(kVipBonusKey)) return base;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t vip = role ? role->viplvl : 0;
    for (const std::string& entry : ExtensionMethods::StringSplit(config::GeneralValues::GetCommonConstantExt(kVipBonusKey), ";")) {
        const std::vector<std::string> parts = ExtensionMethods::StringSplit(entry, ",");
        if (parts.size() != 3) continue;
        if (ExtensionMethods::ToInt(parts[0]) <= vip && vip <= ExtensionMethods::ToInt(parts[1]))
            return base + ExtensionMethods::ToInt(parts[2]);
    }
    return base;
}

void Pad_RedPacket::ShowRedpacketInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__ShowRedpacketInfo_Void__Delegate", this);
    Pad_RedPacketData* data = Pad_RedPacketData::Get();
    if (!data) return;
    // Holds the base and VIP bonus only. The shop privilege is added just for the number shown.
    _packetSum = GetPacketCanReceiveCnt();
    const Pad_ShoppingMallData* shop = Pad_ShoppingMallData::Instance();
    // Grabs beyond the allowance show as a negative number left.
    const int32_t left =
        _packetSum + (shop ? shop->GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_RED) : 0) - data->hongbaoNum;
    // Caption and number share one label, and each colour code holds until the next one, so the
    // caption takes the first colour and the number the second.
    lotterywidgets::SetText(dayNum, std::string(rp::kFontC2) + tadayLabel + rp::kFontC3 + std::to_string(left));
    lotterywidgets::SetText(packetSum, std::string(rp::kFontC2) + rp::Text("otherLabel_2") + rp::kFontC3 + std::to_string(data->HongbaoBYB));
    if (packetInfo.empty()) {
        engine::LogError("packetInfo is null " + std::to_string(_packetType));
        return;
    }
    if (_packetType == 3) {
        const std::vector<PanelPacketInfo> rows = data->UpdateSetPacketNum(3);
        const std::vector<PanelPacketInfo>& guild = data->ClanPacketInfoList;
        // A guild list beyond the slots leaves the guild tab undrawn (the counters above stand).
        if (guild.size() > packetInfo.size()) {
            engine::LogError("PacketDataCount = " + std::to_string(guild.size()) +
                             "packetInfoLength = " + std::to_string(packetInfo.size()));
            return;
        }
        for (size_t i = 0; i < rows.size() && i < packetInfo.size(); ++i)
            if (const Ref<PanelRedPacket>& slot = packetInfo[i]) {
                slot->ResetSlot();
                slot->gameObject()->SetActive(true);
                slot->SetPacket(rows[i], 3);
            }
        // Guild packets go over the first slots the table rows have just filled, with no reset in
        // between. With 5 rows and 2 guild packets, slots 0 and 1 get a second SetPacket and slots
        // 2 to 4 keep their table row. The size check above keeps j within packetInfo.
        for (size_t j = 0; j < guild.size(); ++j)
            if (const Ref<PanelRedPacket>& slot = packetInfo[j]) slot->SetPacket(guild[j], 3);
        rp::Relayout(redPacketPanelGrid);
    } else if (_packetType == 4) {
        // The list is shown back to front: of 3 entries, slot 0 takes list[2] and slot 2 takes
        // list[0]. If there are more entries than slots, the ones at the front of the list are
        // left out.
        const std::vector<PanelPacketInfo>& list = data->PacketInfoList;
        lotterywidgets::SetActive(noRedPaacketPanel, list.empty());
        for (size_t i = 0; i < list.size() && i < packetInfo.size(); ++i)
            if (const Ref<PanelRedPacket>& slot = packetInfo[i]) {
                slot->ResetSlot();
                slot->gameObject()->SetActive(true);
                slot->SetPacket(list[list.size() - 1 - i], 4);
            }
    }
    LayOutLater();
}

void Pad_RedPacket::SetPacketID(int32_t kind, int32_t id, int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__SetPacketID_Int32_Int32_Int32_Void__Delegate", this, kind, id, flag);
    if (RobPacketCalls* rob = rp::GrabTip()) rob->SetPacketID(kind, id, flag);
    else engine::LogWarning("Pad_RedPacket: no red-packet grab tip");
    // Sent even when there is no tooltip, so the main screen drops its offer of this kind either
    // way.
    PostUi<int32_t>(kUpdateRedPacketShow, kind);
}

void Pad_RedPacket::GetRedPacket(const Com::Message::S_GET_REDPACKET& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__GetRedPacket_Object_Void__Delegate", this, &msg);
    // The open tab goes along with the reply, so _packetType is read when the reply arrives, not
    // when the grab was sent.
    if (RobPacketCalls* rob = rp::GrabTip()) rob->RobPacketPlayerDate(msg, _packetType);
    else engine::LogWarning("Pad_RedPacket: no red-packet grab tip");
}

void Pad_RedPacket::OnClickTipBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__OnClickTipBtn_Void__Delegate", this);
    lotterywidgets::SetActive(TipPanel, true);
    lotterywidgets::ClickSound();
}

// ShowPad shows this button only to players without a clan, so a tap just brings up a message and
// leaves the tab as it is.
void Pad_RedPacket::OnClickFamilyRedBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__OnClickFamilyRedBtn_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(rp::Text("FuncitonNotOpen"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Pad_RedPacket::ClosePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__ClosePanel_Void__Delegate", this);
    // Scrolled back before hiding, while the panel is still up, so that it does not reopen at the
    // old position.
    rp::ResetScroll(myScrollview);
    ShowPad(false);
}

// Replaces all children of the grid with kSlotCount fresh, inactive slots. packetTemplate must
// live outside the grid: unlike in ShowMyPacketInfo, no child is spared, and the template is still
// needed for the copies.
void Pad_RedPacket::SetBndRedInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__SetBndRedInfo_Void__Delegate", this);
    if (!redPacketPanelGrid) return;
    if (!packetTemplate) {
        engine::LogError("Pad_RedPacket.SetBndRedInfo: no slot template");
        return;
    }
    engine::Ref<engine::Transform> parent = redPacketPanelGrid->transform();
    // Runs from the last child down, so removing one does not shift the indices still to come.
    for (int i = parent->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(engine::Ref<engine::Object>(parent->GetChild(i)->gameObject()));
    // Starts with empty entries, so a copy without a PanelRedPacket component leaves a null slot.
    // The drawing code tests each slot for that reason.
    packetInfo.assign(kSlotCount, engine::Ref<PanelRedPacket>());
    for (size_t i = 0; i < kSlotCount; ++i) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(packetTemplate, parent);
        // Slots stay hidden until InitPacket or ShowRedpacketInfo has a packet for them.
        go->SetActive(false);
        go->transform()->SetLocalScale({1, 1, 1});
        packetInfo[i] = go->GetComponent<PanelRedPacket>();
        if (PanelRedPacket* slot = packetInfo[i].get()) {
            if (slot->reached) slot->reached->SetActive(false);
            if (slot->noReached) slot->noReached->SetActive(false);
        }
    }
    redPacketPanelGrid->SetEnabled(true);
}

void Pad_RedPacket::UIToggleOnOff() {
    CORV_HOTFIX_HOOK(void, "__Pad_RedPacket__UIToggleOnOff_Void__Delegate", this);
    if (Pad_RedPacketData* data = Pad_RedPacketData::Get(); data && ToggleOnOff)
        data->ShowMainRedPacket = ToggleOnOff->value();
}
