/*
 * Runs the PvP panel: a column of toggles, one page per toggle, and a message switch that feeds
 * the pages. TogRows is the central table; InitGameObject joins its rows with toggles, pages and
 * red marks into maps keyed by PvpOpenEnum. A click reaches OpenPage through LeftTogValueChange,
 * while ShowPad gets there through SelectCurrent, and both leave the choice in _curTogEnum.
 * Messages enter at ProcessEvent and go on to the pages, mostly through interfaces found by cast,
 * so an unset page is skipped. The maps must be filled before anything else uses them.
 */
#include "features/pvp/panel/Pad_Pvp.h"

#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgIdRanges.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/crossserver/CrossServerBoss.h"
#include "features/crossserver/CrossSingle.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/panel/PvpHistroyPage.h"
#include "features/pvp/panel/PvpPageCalls.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/pvp/panel/PvpShopCalls.h"
#include "features/pvp/panel/SinglePvpPage.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesShop.h"
#include "hotfix/Hook.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/war_band_records.pb.h"
#include "ui/GUIManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace pvppanel;

// Close and LeftTogValueChange are registered as methods because InitUiEvents refers to them by
// these strings; renaming one means changing both places.
CORV_TYPE(Pad_Pvp, PadBase, Field("PageTransform", &Pad_Pvp::PageTransform), Field("SinglePvp", &Pad_Pvp::SinglePvp),
          Field("MultipPvp", &Pad_Pvp::MultipPvp), Field("CrossServerBossPvp", &Pad_Pvp::CrossServerBossPvp),
          Field("CrossSinglePvp", &Pad_Pvp::CrossSinglePvp), Field("PVP_1V1", &Pad_Pvp::PVP_1V1),
          Field("PVP_3V3", &Pad_Pvp::PVP_3V3), Field("PVP_3V3_TRANS", &Pad_Pvp::PVP_3V3_TRANS),
          Field("GuildPvp", &Pad_Pvp::GuildPvp), Field("ShopPanel", &Pad_Pvp::ShopPanel),
          Field("HistoryPage", &Pad_Pvp::HistoryPage), Field("CloseButton", &Pad_Pvp::CloseButton),
          Field("BuyPvpNumGo", &Pad_Pvp::BuyPvpNumGo), Field("BoxRewardPanelGo", &Pad_Pvp::BoxRewardPanelGo),
          Method("Close", &Pad_Pvp::Close), Method("LeftTogValueChange", &Pad_Pvp::LeftTogValueChange));

namespace {

using Tog = Pad_Pvp::PvpOpenEnum;
namespace Ev = PadPvpEvents;

// The panel's own name in the shown-panel list, which the delayed match sign-up checks again.
constexpr const char* kShownKey = "pad_pvp";

// The page field of each toggle.
engine::Ref<PageBase> PageOf(const Pad_Pvp& pad, Tog tog) {
    // There is no default case, so a compiler that warns about unhandled enum values can point out
    // a toggle added later. MultipplayerChange has no page and yields an empty reference.
    switch (tog) {
        case Tog::SINGLEPVP:
            return engine::Ref<PageBase>(pad.SinglePvp);
        case Tog::MULTIPLAYER:
            return pad.MultipPvp;
        case Tog::GUILD:
            return pad.GuildPvp;
        case Tog::CrossServerBoss:
            return pad.CrossServerBossPvp;
        case Tog::CrossSingle:
            return pad.CrossSinglePvp;
        case Tog::PVP_1V1:
            return pad.PVP_1V1;
        case Tog::PVP_3V3:
            return pad.PVP_3V3;
        case Tog::PVP_3V3_TRANS:
            return pad.PVP_3V3_TRANS;
        case Tog::MultipplayerChange:
            break;
    }
    return {};
}

// The cast succeeds only for the exact parameter type: a sender that wraps an int where bool is
// read here gets the error line and null. The result points at the message's own data, so use it
// within the handler and do not store it.
template <class T>
const T* Payload(CorvEventFrame::MsgBase& msg, const char* what) {
    if (auto* m = dynamic_cast<MsgOneParam<T>*>(&msg)) return &m->Data();
    engine::LogErrorF("Pad_Pvp: message {} ({}) without its payload, ignored", msg.msgId, what);
    return nullptr;
}

// The forwarding target of a later page, or null (debug log) while that page is not there.
template <class Calls>
Calls* CallsOf(const engine::Ref<PageBase>& page, const char* what) {
    // The page and the interface are separate types, hence the dynamic cast. A page that is set
    // but does not implement Calls is treated just like one that is missing.
    auto* calls = page ? dynamic_cast<Calls*>(page.get()) : nullptr;
    if (!calls) engine::LogDebug(fmt::format("Pad_Pvp: no {} page to take the message", what));
    return calls;
}

}  // namespace

// Row order is significant: InitGameObject pairs row i with Toggles[i] and LeftReds[i]. A new mode
// needs a row at the position its toggle has in the template, and a case in PageOf.
const std::vector<Pad_Pvp::TogRow>& Pad_Pvp::TogRows() {
    CORV_HOTFIX_HOOK(const std::vector<Pad_Pvp::TogRow>&, "__Pad_Pvp__TogRows_List__Delegate", nullptr);
    static const std::vector<TogRow> kRows{
        {Tog::SINGLEPVP, "Single", "Simple", "openui_pvp"},
        {Tog::MULTIPLAYER, "Multiplayer", "Multip", "openui_pvp_1"},
        {Tog::GUILD, "Guild", "Guild", "openui_pvp_2"},
        {Tog::CrossServerBoss, "CrossServerBoss", "CrossServerBoss", "openui_pvp_3"},
        {Tog::CrossSingle, "CrossSingle", "CrossSingle", "openui_pvp_4"},
        {Tog::PVP_1V1, "PVP_1V1", "PVP_1V1", "openui_pvp_5"},
        {Tog::PVP_3V3, "PVP_3V3", "PVP_3V3", "openui_pvp_6"},
        {Tog::PVP_3V3_TRANS, "PVP_3V3_TRANS", "PVP_3V3_TRANS", "openui_pvp_7"},
    };
    return kRows;
}

void Pad_Pvp::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__Awake_Void__Delegate", this);
    // The maps come first: the texts, the events and the pages' set-up read them.
    InitGameObject();
    // Has to follow InitGameObject, since it walks the toggle map filled there.
    InitUiEvents();
    if (BuyPvpNumGo) BuyPvpNumPanel = std::make_unique<pvppanel::PvpPadBase::BuyPvpNum>(BuyPvpNumGo);
    if (BoxRewardPanelGo) BoxRewardIns = std::make_unique<pvppanel::PvpPadBase::BoxRewardPanel>(BoxRewardPanelGo);
    PadBase::Awake();
    // Each page that is present is set up once here, whether or not it will be the first one
    // shown.
    for (const TogRow& row : TogRows())
        if (engine::Ref<PageBase> page = PageOf(*this, row.tog)) page->InitPage();
    // A starting value; GetCallBackUrl replaces it with the address of the selected row.
    needCallBackUrl = "openui_pvp";
    _created = true;
}

void Pad_Pvp::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__InitGameObject_Void__Delegate", this);
    _leftUiToggles.clear();
    _childPages.clear();
    _reds.clear();
    const std::vector<TogRow>& rows = TogRows();
    // Toggles and marks may be fewer than the rows, and surplus rows then get no entry for them.
    // With six toggles, PVP_3V3 and PVP_3V3_TRANS have a page but no toggle, which is why later
    // code uses find. _childPages gets an entry for each row, possibly null.
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i < Toggles.size()) _leftUiToggles[rows[i].tog] = Toggles[i];
        _childPages[rows[i].tog] = PageOf(*this, rows[i].tog);
        if (i < LeftReds.size()) _reds[rows[i].tog] = LeftReds[i];
    }
}

void Pad_Pvp::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__InitLanguage_Void__Delegate", this);
    for (const TogRow& row : TogRows()) {
        auto it = _leftUiToggles.find(row.tog);
        if (it == _leftUiToggles.end() || !it->second) continue;
        // Both looks of a toggle (its first two children) carry the caption as their first child.
        engine::Ref<engine::Transform> t = it->second->transform();
        for (int look = 0; look < 2 && look < t->childCount(); ++look) {
            engine::Ref<engine::Transform> lookT = t->GetChild(look);
            // A look without children has no caption to set, and GetChild(0) would have nothing to
            // return.
            if (lookT->childCount() == 0) continue;
            SetLabel(lookT->GetChild(0)->gameObject()->GetComponent<UILabel>(), Text("Pvp", row.labelKey));
        }
    }
}

void Pad_Pvp::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__InitUiEvents_Void__Delegate", this);
    engine::Ref<engine::Behaviour> self(this);
    if (CloseButton) EventDelegate::Set(CloseButton->onClick, EventDelegate(self, "Close"));
    // The toggles share one handler, which finds out through UIToggle::current which of them
    // changed.
    for (auto& [tog, toggle] : _leftUiToggles)
        if (toggle) EventDelegate::Set(toggle->onChange, EventDelegate(self, "LeftTogValueChange"));
}

void Pad_Pvp::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    // Arena and shop data are requested on each enable, so the pages start with what is stored and
    // refresh when messages come in.
    CServicesPvp::SendGetArenaAndPvpShopInfo();
    CServicesShop::SendShopGetExchangeLog(PvpData::kArenaShop);
    CServicesShop::SendShopGetExchangeLog(PvpData::kMultiPvpShop);
    PvpData& pvp = PvpData::Instance();
    // IsGuild is cleared again in OnDisable, so it counts for one showing of the panel.
    if (pvp.IsGuild) pvp.FirstGuild = true;
    // Pages are enabled here by the panel, all that are present and not just the selected one;
    // OnDisable mirrors this loop.
    for (const TogRow& row : TogRows())
        if (engine::Ref<PageBase> page = PageOf(*this, row.tog)) page->Enable();
    // The range must be listed in the id table with exactly these bounds. If it is not, none of
    // the panel's own events are registered here and the error line is the sign of it.
    if (const CorvEventFrame::MsgIdRange* r = CorvEventFrame::FindMsgIdRange(Ev::Initial, Ev::MaxValue))
        RegistMsgId(*r);
    else
        engine::LogError("Pad_Pvp: its event list is not in the id table");
}

void Pad_Pvp::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
    for (const TogRow& row : TogRows())
        if (engine::Ref<PageBase> page = PageOf(*this, row.tog)) page->Disable();
    if (HistoryPage) HistoryPage->ShowPage(false);
    // Leaves nothing selected, so the next ShowPad starts from a neutral column and hidden pages.
    ResetTog();
    PvpData::Instance().IsGuild = false;
}

void Pad_Pvp::ResetTog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__ResetTog_Void__Delegate", this);
    _curTogEnum = Tog::SINGLEPVP;
    // Switching a toggle off does not open a page, because LeftTogValueChange ignores a toggle
    // whose value is false.
    for (auto& [tog, toggle] : _leftUiToggles)
        if (toggle) toggle->Set(false, true);
    for (auto& [tog, page] : _childPages)
        if (page) page->ShowPage(false);
}

std::string Pad_Pvp::GetCallBackUrl() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Pvp__GetCallBackUrl_String__Delegate", this);
    // The lookup also updates the stored value: with PVP_1V1 selected, needCallBackUrl becomes
    // "openui_pvp_5". If no row matches, the previous value is returned.
    for (const TogRow& row : TogRows())
        if (row.tog == _curTogEnum) needCallBackUrl = row.callBackUrl;
    return needCallBackUrl;
}

// ProcessEvent drops the message when this returns false; the body here lets each one through.
bool Pad_Pvp::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Pvp__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_Pvp::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    // The base class sees the message before the visibility test, so its own handling also runs
    // for a hidden panel.
    PadBase::ProcessEvent(msg);
    // Messages for a hidden panel are dropped, not kept for the next show.
    if (!OnBeforeProcessEvent(msg) || !IsShow()) return;
    switch (msg.msgId) {
        case Ev::SetToggle:
            if (const int* n = Payload<int>(msg, "toggle")) SetCurrentToggle(*n);
            break;
        case Ev::UpdatePvpData:
            // This message carries no type, so the selected toggle supplies it: 1, 2 or 3, as
            // numbered in ModePage. On the other pages it has no effect.
            if (_curTogEnum == Tog::PVP_1V1)
                UpdatePvpRank(1);
            else if (_curTogEnum == Tog::PVP_3V3)
                UpdatePvpRank(2);
            else if (_curTogEnum == Tog::PVP_3V3_TRANS)
                UpdatePvpRank(3);
            break;
        case Ev::UpdatePvpRank:
            if (const int32_t* t = Payload<int32_t>(msg, "PvP type")) UpdatePvpRank(*t);
            break;
        case Ev::ShowWarBanInfo:
            if (const auto* members = Payload<std::vector<Com::Message::WarBandPlayerMsg>>(msg, "war band members"))
                if (PvpModePageCalls* page = ModePageOf(PVP_3V3); page && Shown(PVP_3V3))
                    page->OpenWarBanInfo(*members);
            break;
        case Ev::UpdateSmallPvpRank:
            if (const int32_t* t = Payload<int32_t>(msg, "PvP type")) UpdateSmallPvpRank(*t);
            break;
        case Ev::OnClickMatch:
            if (const int* m = Payload<int>(msg, "match")) OnClickMatch(*m);
            break;
        case Ev::RefreshChallengeCnt:
            RefreshChallengeCnt();
            break;
        case Ev::RefreshBuyCnt:
            RefreshBuyCnt();
            break;
        case Ev::RefreshLog:
            RefreshLog();
            break;
        case Ev::RefreshRank:
            RefreshRank();
            break;
        case Ev::RefreshAwd:
            if (const int32_t* id = Payload<int32_t>(msg, "award id")) RefreshAwd(*id);
            break;
        case Ev::RefreshShopItem:
            RefreshShopItem();
            break;
        case Ev::RefreshShopHonor:
            if (const int* t = Payload<int>(msg, "currency")) RefreshShopHonor(*t);
            break;
        case Ev::RefreshShopItemRes:
            if (const PvpShopData* data = Payload<PvpShopData>(msg, "shop entry")) ShopItemBuyRes(*data);
            break;
        case Ev::SetGuildBattleInfo:
            SetGuildBattleInfo();
            break;
        case Ev::SavePvpMultiplayerChange:
            if (PvpModePageCalls* page = ModePage(3)) page->UpdateTransformModel();
            break;
        case Ev::SetPlayerMsg:
            SetPlayerMsg();
            break;
        case Ev::UpdateCrossRoomNum:
            if (auto* page = CallsOf<CrossServerBoss>(CrossServerBossPvp, "cross-server boss"))
                page->UpdateCrossRoomNum();
            break;
        case Ev::UpdateCrossSingle:
            if (const auto* first = Payload<Com::Message::S_GET_CROSS_SINGLE_FIRST>(msg, "tower leaders"))
                if (auto* page = CallsOf<CrossSingle>(CrossSinglePvp, "cross-server single"))
                    page->UpdateModel(*first);
            break;
        case Ev::RefreshRed:
            CheckAllRed();
            break;
        case Ev::UpdateBoxReward:
            if (const int32_t* t = Payload<int32_t>(msg, "PvP type")) UpdateBoxReward(*t);
            break;
        case Ev::UpdatePvpRed:
            if (const int32_t* t = Payload<int32_t>(msg, "PvP type")) UpdatePvpRed(*t);
            break;
        case Ev::UpdateWarBandList:
            if (PvpModePageCalls* page = ModePage(2)) page->UpdateWarBandList();
            break;
        case Ev::UpdateMyWarBand:
            // Two refreshes are needed: the war band panel shows the band's details, while the
            // page behind it shows the members in its slots.
            if (PvpModePageCalls* page = ModePage(2)) {
                page->UpdateMyWarBand();
                page->UpdateWarBan();
            }
            break;
        case Ev::UpdateApplyListData:
            if (PvpModePageCalls* page = ModePage(2)) page->UpdateApplyListData();
            break;
        case Ev::UpdateApplyingData:
            if (PvpModePageCalls* page = ModePage(2)) page->UpdateApplyingData();
            break;
        case Ev::ShowPvpModelEffect:
            if (const bool* show = Payload<bool>(msg, "show")) ShowPvpModelEffect(*show);
            break;
        case Ev::AddFightLog:
            // Two parameters, so Payload does not fit and the cast is done here. A line is passed
            // on for kinds 1 and 2 while the 1V1 page is shown; other kinds are dropped without a
            // log.
            if (auto* m = dynamic_cast<MsgTwoParam<int32_t, PvpData::PVPLog>*>(&msg)) {
                if (PvpModePageCalls* page = ModePage(1); page && Shown(PVP_1V1) && (m->Data() == 1 || m->Data() == 2))
                    page->AddNotice(m->Data(), m->DataTwo());
            } else {
                engine::LogError("Pad_Pvp: a fight log without its kind and line, ignored");
            }
            break;
        case Ev::UpdateMultipplayerMate:
            UpdateMultipplayerMate();
            break;
        default:
            break;  // Initial, UpdateMatch, UpdatePvp1v1Gongxun, MaxValue: nothing
    }
}

void Pad_Pvp::CheckAllRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__CheckAllRed_Void__Delegate", this);
    PvpData& pvp = PvpData::Instance();
    // Its result is not used; it is called for its effect on PvpData, so it has to come before the
    // flags are read below.
    pvp.CheckSingleRed();
    auto red = [this](Tog tog, bool on) {
        // Rows without a mark in the template have no entry and are passed over.
        if (auto it = _reds.find(tog); it != _reds.end()) SetVisible(it->second, on);
    };
    red(Tog::SINGLEPVP, pvp.PvpSingleFlag);
    red(Tog::MULTIPLAYER, pvp.MultipplayerChange);
    // These three modes have no flag of their own, so their marks are switched off explicitly and
    // do not keep a state set in the template.
    red(Tog::GUILD, false);
    red(Tog::CrossServerBoss, false);
    red(Tog::CrossSingle, false);
    red(Tog::PVP_1V1, pvp.Pvp1v1Flag);
    red(Tog::PVP_3V3, pvp.Pvp3v3Flag);
    red(Tog::PVP_3V3_TRANS, pvp.Pvp3v3TransFlag);
    if (SinglePvp) {
        SetVisible(SinglePvp->DefenseRed, pvp.DefensePetRed);
        SetVisible(SinglePvp->RankRed, pvp.AwdFlag);
    }
    if (PvpMultiplayerCalls* multi = Multiplayer()) multi->SetChangeRed(pvp.MultipplayerChange);
}

void Pad_Pvp::OpenPage(PvpOpenEnum tog) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__OpenPage_PvpOpenEnum_Void__Delegate", this, tog);
    // Exactly the page under the given key is shown and the others are hidden. A key without a
    // page, such as MultipplayerChange, hides them all.
    for (auto& [key, page] : _childPages)
        if (page) page->ShowPage(key == tog);
}

void Pad_Pvp::ShowHistoryOnce() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__ShowHistoryOnce_Void__Delegate", this);
    PvpData& pvp = PvpData::Instance();
    if (!pvp.ShowHistory) return;
    if (HistoryPage) HistoryPage->ShowPage(true);
    // Cleared even when there is no history page, so the request is used up by the first opening
    // and does not linger.
    pvp.ShowHistory = false;
}

void Pad_Pvp::SelectCurrent() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__SelectCurrent_Void__Delegate", this);
    auto it = _leftUiToggles.find(_curTogEnum);
    if (it != _leftUiToggles.end() && it->second)
        it->second->Set(true, true);
    else
        engine::LogError("Pad_Pvp: the template has no toggle for the page to open");
    // Called directly as well as through the toggle's change handler. The page therefore opens
    // even if the toggle is missing or was already on and reports no change.
    OpenPage(_curTogEnum);
}

void Pad_Pvp::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    // Done before the early return, so the marks are brought up to date on closing too.
    CheckAllRed();
    if (!isShow) return;
    // Opening without a type starts on the single page, whatever was selected before.
    _curTogEnum = Tog::SINGLEPVP;
    SelectCurrent();
    ShowHistoryOnce();
}

// The hook name spells out the parameter types, which keeps this overload apart from
// ShowPad(bool).
void Pad_Pvp::ShowPad(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__ShowPad_Boolean_Int32_Void__Delegate", this, isShow, type);
    PadBase::ShowPad(isShow);
    if (!isShow) return;
    // This type is not the PvP type used by ModePage: 2 means the MULTIPLAYER page here but the
    // PVP_3V3 page there. Any other value opens the single page, and the history is offered in
    // that case alone.
    if (type == 2) {
        _curTogEnum = Tog::MULTIPLAYER;
    } else {
        _curTogEnum = Tog::SINGLEPVP;
        ShowHistoryOnce();
    }
    SelectCurrent();
}

void Pad_Pvp::LeftTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__LeftTogValueChange_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // When one toggle of a group goes on, another goes off and reports a change as well; the value
    // test lets just the new one through. The group test drops toggles that do not belong to the
    // left column.
    if (!tog || !tog->value() || tog->group != kLeftGroup) return;
    const std::string& name = tog->gameObject()->name();
    // The match is by the name of the game object, so renaming a toggle in the template breaks its
    // link. With no match _curTogEnum keeps its value and the same page is shown again.
    for (const TogRow& row : TogRows())
        if (name == row.name) _curTogEnum = row.tog;
    OpenPage(_curTogEnum);
    PlayClick();
}

void Pad_Pvp::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__Close_Void__Delegate", this);
    ShowPad(false);
    RecordLevel19("11");
}

// --- forwarders ---

void Pad_Pvp::RefreshChallengeCnt() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__RefreshChallengeCnt_Void__Delegate", this);
    // The marks sit in the left column and are visible from any page, so they are refreshed before
    // asking whether the single page is shown. The next four methods follow the same pattern.
    CheckAllRed();
    if (SinglePvp && SinglePvp->IsShow()) SinglePvp->RefreshChallengeCnt();
}

void Pad_Pvp::RefreshBuyCnt() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__RefreshBuyCnt_Void__Delegate", this);
    CheckAllRed();
    if (SinglePvp && SinglePvp->IsShow()) SinglePvp->RefreshBuyCnt();
}

void Pad_Pvp::RefreshLog() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__RefreshLog_Void__Delegate", this);
    CheckAllRed();
    if (SinglePvp && SinglePvp->IsShow()) SinglePvp->RefreshLog();
}

void Pad_Pvp::RefreshRank() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__RefreshRank_Void__Delegate", this);
    CheckAllRed();
    if (SinglePvp && SinglePvp->IsShow()) SinglePvp->RefreshRank();
}

void Pad_Pvp::RefreshAwd(int id) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__RefreshAwd_Int32_Void__Delegate", this, id);
    CheckAllRed();
    if (SinglePvp && SinglePvp->IsShow()) SinglePvp->RefreshAwd(id);
}

PvpShopCalls* Pad_Pvp::ShownShop(const char* wantedBy) const {
    CORV_HOTFIX_HOOK(PvpShopCalls*, "__Pad_Pvp__ShownShop_String_Object__Delegate", this, wantedBy);
    PvpShopCalls* shop = PvpShopOf(ShopPanel, wantedBy);
    // The order of the test matters: ShopPanel is dereferenced only after PvpShopOf has found a
    // shop in it. A hidden shop counts as none, so the three callers below skip it.
    return shop && ShopPanel->IsShow() ? shop : nullptr;
}

void Pad_Pvp::RefreshShopItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__RefreshShopItem_Void__Delegate", this);
    if (PvpShopCalls* shop = ShownShop("Pad_Pvp.RefreshShopItem")) shop->RefreshShopItem();
}

void Pad_Pvp::RefreshShopHonor(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__RefreshShopHonor_Int32_Void__Delegate", this, type);
    PvpShopCalls* shop = ShownShop("Pad_Pvp.RefreshShopHonor");
    const RoleInfo* role = Role();
    // Type 0 selects Honor_Gold and any other value Sacred_Gold. Nothing is written without a
    // shown shop and a loaded role.
    if (shop && role) shop->SetSelfGold(int(type == 0 ? role->Honor_Gold : role->Sacred_Gold));
}

void Pad_Pvp::ShopItemBuyRes(const PvpShopData& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__ShopItemBuyRes_PvpShopData_Void__Delegate", this, &data);
    if (PvpShopCalls* shop = ShownShop("Pad_Pvp.ShopItemBuyRes")) shop->RefreshItem(data);
}

PvpMultiplayerCalls* Pad_Pvp::Multiplayer() const {
    CORV_HOTFIX_HOOK(PvpMultiplayerCalls*, "__Pad_Pvp__Multiplayer_Object__Delegate", this);
    return CallsOf<PvpMultiplayerCalls>(MultipPvp, "multi-player");
}

PvpGuildCalls* Pad_Pvp::Guild() const {
    CORV_HOTFIX_HOOK(PvpGuildCalls*, "__Pad_Pvp__Guild_Object__Delegate", this);
    return CallsOf<PvpGuildCalls>(GuildPvp, "guild battle");
}

void Pad_Pvp::UpdateMultipplayerMate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__UpdateMultipplayerMate_Void__Delegate", this);
    if (PvpMultiplayerCalls* multi = Multiplayer()) multi->UpdateMate();
}

void Pad_Pvp::OnClickMatch(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__OnClickMatch_Int32_Void__Delegate", this, type);
    // Type 1 is the PVP_1V1 page, as in ModePage; other types have no delayed sign-up here.
    if (type != 1) return;
    engine::Ref<Pad_Pvp> self(this);
    // The panel keeps itself referenced for the delay and tests that reference when it ends. The
    // page is looked up only then, not captured beforehand.
    DelayActionSeconds(1.0f, [self] {
        // Closing the panel within the second cancels the sign-up.
        GUIManager* ui = GUIManager::Instance();
        if (!self || !ui || !ui->GetPanelIsShowByName(kShownKey)) return;
        if (PvpModePageCalls* page = self->ModePage(1)) page->OnClickSignUp();
    });
}

void Pad_Pvp::SetPlayerMsg() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__SetPlayerMsg_Void__Delegate", this);
    if (PvpGuildCalls* guild = Guild()) guild->SetPlayerMsg();
}

void Pad_Pvp::SetGuildBattleInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__SetGuildBattleInfo_Void__Delegate", this);
    if (PvpGuildCalls* guild = Guild()) guild->SetBattleInfo();
}

PvpModePageCalls* Pad_Pvp::ModePageOf(const engine::Ref<PageBase>& page) const {
    CORV_HOTFIX_HOOK(PvpModePageCalls*, "__Pad_Pvp__ModePageOf_Object_Object__Delegate", this, page);
    return CallsOf<PvpModePageCalls>(page, "matched-mode");
}

PvpModePageCalls* Pad_Pvp::ModePage(int type) const {
    CORV_HOTFIX_HOOK(PvpModePageCalls*, "__Pad_Pvp__ModePage_Int32_Object__Delegate", this, type);
    // The numbering shared by the messages that carry a PvP type. An unknown number gives null
    // without a log line, whereas a known one whose page is missing leaves a debug line through
    // ModePageOf.
    switch (type) {
        case 1:
            return ModePageOf(PVP_1V1);
        case 2:
            return ModePageOf(PVP_3V3);
        case 3:
            return ModePageOf(PVP_3V3_TRANS);
        default:
            return nullptr;
    }
}

void Pad_Pvp::UpdatePvpRank(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__UpdatePvpRank_Int32_Void__Delegate", this, type);
    // Full refresh of the page. For the two three-versus-three pages UpdateData also refills the
    // slots, while UpdateSmallPvpRank below asks for the rank panel alone.
    if (PvpModePageCalls* page = ModePage(type)) page->UpdateData();
}

void Pad_Pvp::UpdateSmallPvpRank(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__UpdateSmallPvpRank_Int32_Void__Delegate", this, type);
    if (PvpModePageCalls* page = ModePage(type)) page->UpdateRankPanel();
}

void Pad_Pvp::UpdateBoxReward(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__UpdateBoxReward_Int32_Void__Delegate", this, type);
    if (PvpModePageCalls* page = ModePage(type)) page->UpdateBox();
}

void Pad_Pvp::UpdatePvpRed(int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__UpdatePvpRed_Int32_Void__Delegate", this, type);
    if (PvpModePageCalls* page = ModePage(type)) page->UpdateRed();
}

void Pad_Pvp::ShowPvpModelEffect(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Pvp__ShowPvpModelEffect_Boolean_Void__Delegate", this, isshow);
    // Only the selected page is told, and just the two modes with model slots are considered. The
    // page then passes over slots whose info part is hidden.
    if (_curTogEnum == Tog::PVP_3V3_TRANS) {
        if (PvpModePageCalls* page = ModePage(3)) page->ShowModelEffect(isshow);
    } else if (_curTogEnum == Tog::PVP_3V3) {
        if (PvpModePageCalls* page = ModePage(2)) page->ShowModelEffect(isshow);
    }
}
