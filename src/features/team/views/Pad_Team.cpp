/*
 * Drives the team panel: with a team it shows the member slots, the target and buttons that depend
 * on leadership, without one a target list and the teams that match the choice. Clicks mostly send
 * requests through CServicesTeam, and the view follows when PadTeamEvents messages reach
 * ProcessEvent, whose handlers re-read Pad_TeamData. _CurrentSelectSrcId joins the two halves of
 * the teamless view: the toggles set it and _getNearbyData filters by it. InitPanel, run by
 * ShowPad, has to build the toggle groups before a selection message can find one. Recruiting adds
 * a cooldown that Update counts down.
 */
#include "features/team/views/Pad_Team.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/OrderedMap.h"
#include <optional>
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "config/tables/T_base_team_src.h"
#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesChat.h"
#include "features/team/CServicesTeam.h"
#include "features/team/PadTeamEvents.h"
#include "features/team/Pad_TeamData.h"
#include "features/team/views/BuyPlayer.h"
#include "features/team/views/SelectFb.h"
#include "features/team/views/TeamViewTools.h"
#include "features/team/views/ToggleContainerItem.h"
#include "features/team/views/teamTeamItem.h"
#include "features/team/views/teamprefab.h"
#include "hotfix/Hook.h"
#include "common/ExtensionMethods.h"
#include "ui/GuiModelBag.h"
#include "ui/UIToolTipManager.h"
#include "uikit/EventDelegate.h"
#include "uikit/TweenScale.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UITools.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Method;
using namespace teamviews;

CORV_TYPE(Pad_Team, PadBase, Field("LeftToggleFather", &Pad_Team::LeftToggleFather), Field("Container", &Pad_Team::Container),
          Field("ContainerItem", &Pad_Team::ContainerItem), Field("NoTeamPanle", &Pad_Team::NoTeamPanle),
          Field("AutoTeamBtn", &Pad_Team::AutoTeamBtn), Field("CreatTeamBtn", &Pad_Team::CreatTeamBtn),
          Field("RefurbishBtn", &Pad_Team::RefurbishBtn), Field("TeamTeamList", &Pad_Team::TeamTeamList),
          Field("TeamTeamItem", &Pad_Team::TeamTeamItem), Field("NoTeamList", &Pad_Team::NoTeamList),
          Field("CloseBtn", &Pad_Team::CloseBtn), Field("TeamPanle", &Pad_Team::TeamPanle),
          Field("MuBiaoBtn", &Pad_Team::MuBiaoBtn), Field("MuBiaoLab", &Pad_Team::MuBiaoLab),
          Field("MuBiaoLvLab", &Pad_Team::MuBiaoLvLab), Field("RecruitBtn", &Pad_Team::RecruitBtn),
          Field("callBg", &Pad_Team::callBg), Field("SelectInputFather", &Pad_Team::SelectInputFather),
          Field("SelectInputTeamBtn", &Pad_Team::SelectInputTeamBtn),
          Field("SelectInputClanBtn", &Pad_Team::SelectInputClanBtn), Field("MatchingLabDes", &Pad_Team::MatchingLabDes),
          Field("SelectFbPanle", &Pad_Team::SelectFbPanle), Field("OutTeamBtn", &Pad_Team::OutTeamBtn),
          Field("CallFollowBtn", &Pad_Team::CallFollowBtn), Field("FollowBtn", &Pad_Team::FollowBtn),
          Field("MatchingBtn", &Pad_Team::MatchingBtn), Field("AskStarBtn", &Pad_Team::AskStarBtn),
          Field("EnterMapBtn", &Pad_Team::EnterMapBtn), Field("EnterMapBtnLab", &Pad_Team::EnterMapBtnLab),
          Field("EnterLinkBtn", &Pad_Team::EnterLinkBtn), Field("EnterLinkLable", &Pad_Team::EnterLinkLable),
          Field("ApplyListBtn", &Pad_Team::ApplyListBtn), Field("MyTeamPlayer", &Pad_Team::MyTeamPlayer),
          Field("ApplyRedPoit", &Pad_Team::ApplyRedPoit), Field("BuyPlayerBtn", &Pad_Team::BuyPlayerBtn),
          Field("BuyPlayerObj", &Pad_Team::BuyPlayerObj), Field("lables", &Pad_Team::lables),
          Method("OnClickDissolutionTeamBtn", &Pad_Team::OnClickDissolutionTeamBtn),
          Method("OnClickCloseMuBiao", &Pad_Team::OnClickCloseMuBiao),
          Method("OnSendGetTeamList", &Pad_Team::OnSendGetTeamList));

namespace {

using E = PadTeamEvents;
constexpr int32_t kNoTarget = 1001;
constexpr int32_t kChaosArena = 1081, kGloryArena = 1082;
// Captions of the fixed labels, first to last.
constexpr const char* kLableKeys[Pad_Team::kLableCount] = {
    "teamtxt27", "teamtxt50", "teamtxt28", "teamtxt29", "teamtxt30", "teamtxt31", "teamtxt13", "teamtxt24",
    "teamtxt32", "teamtxt12", "teamtxt33", "teamtxt34", "teamtxt35", "teamtxt45", "teamtxt46", "teamtxt49"};

// Both 1001 and 0 count as no target. The parameter is 64-bit, so ids of either width can be
// passed without narrowing.
bool NoTargetId(int64_t id) { return id == kNoTarget || id == 0; }

// Instance types that open only while their daily activity runs, with that activity.
constexpr std::pair<int32_t, int32_t> kActivityInstances[] = {{305, 33}, {306, 70}};

// Types outside the table are always open. For a listed one the ActiveIsOpen callback decides, and
// while that isn't set the instance counts as closed: type 305 asks about activity 33, while type
// 400 returns true at once.
bool ActivityOpenFor(int32_t instanceType) {
    for (const auto& [type, activity] : kActivityInstances)
        if (type == instanceType) return Pad_TeamData::ActiveIsOpen && Pad_TeamData::ActiveIsOpen(activity);
    return true;
}

// This table is keyed by the id as text, unlike the target table below, so 12 is looked up as
// "12". Callers have to test for null, which is what a table that isn't loaded gives.
const T_base_instance* InstanceRow(int32_t instance) {
    const auto* table = LoadConfigManager::InstanceContainer;
    return table ? table->dict.Get(std::to_string(instance)) : nullptr;
}

const T_base_team_src* SrcRow(int32_t id) {
    const auto* table = LoadConfigManager::TeamSrcContainer;
    return table ? table->dict.Get(id) : nullptr;
}

// A bool message's value; none for another kind.
std::optional<bool> BoolOf(CorvEventFrame::MsgBase& msg) {
    if (auto* m = dynamic_cast<MsgOneParam<bool>*>(&msg)) return m->Data();
    return std::nullopt;
}

void SetToggleLabel(const engine::Ref<engine::GameObject>& btn, bool on, const char* onKey, const char* offKey) {
    if (!btn) return;
    SetLabel(FirstChildLabel(btn), TeamText(on ? onKey : offKey));
}

}  // namespace

// ---------------------------------------------------------------- lifecycle

void Pad_Team::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__Awake_Void__Delegate", this);
    PadBase::Awake();
    engine::Ref<Pad_Team> self(this);
    using Click = void (Pad_Team::*)(engine::Ref<engine::GameObject>);
    // Binding goes through one table of member functions, so a button absent from the template is
    // skipped and a new one needs just a row here. The handlers reach the panel through a
    // reference they test on each click, not through a raw this.
    const std::pair<engine::Ref<engine::GameObject>, Click> buttons[] = {
        {CloseBtn, &Pad_Team::OnClickCloseBtn},           {OutTeamBtn, &Pad_Team::OnClickOutTeamBtn},
        {CallFollowBtn, &Pad_Team::OnClickCallFollowBtn}, {FollowBtn, &Pad_Team::OnClickFollowBtn},
        {MatchingBtn, &Pad_Team::OnClickMatchingBtn},     {AskStarBtn, &Pad_Team::OnClickAskStarBtn},
        {ApplyListBtn, &Pad_Team::OnClickApplyListBtn},   {MuBiaoBtn, &Pad_Team::OnClickMuBiaoBtn},
        {EnterMapBtn, &Pad_Team::OnClickEnterMap},        {BuyPlayerBtn, &Pad_Team::OnClickOpenBuyPlayer},
        {CreatTeamBtn, &Pad_Team::OnClickCreatTeamBtn},   {RefurbishBtn, &Pad_Team::OnClickRefurbishBtn},
        {AutoTeamBtn, &Pad_Team::OnClickAutoTeamBtn},     {RecruitBtn, &Pad_Team::OnClickRecruitBtn},
        {callBg, &Pad_Team::OnClickCallBg},               {SelectInputTeamBtn, &Pad_Team::OnClickSelectInputWordBtn},
        {SelectInputClanBtn, &Pad_Team::OnClickSelectInputClanBtn},
    };
    for (const auto& [go, fn] : buttons) {
        if (!go) continue;
        UIEventListener::Get(go)->onClick = [self, fn](engine::Ref<engine::GameObject> g) {
            if (Pad_Team* p = self.get()) (p->*fn)(g);
        };
    }
    needCallBackUrl = "openui_padteam";
}

void Pad_Team::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__InitLanguage_Void__Delegate", this);
    // Stops at the shorter of the two lists, so a template with fewer labels works and surplus
    // labels keep their own text. Captions are matched by position: a label inserted in the middle
    // shifts the captions of those after it.
    for (size_t i = 0; i < lables.size() && i < std::size(kLableKeys); ++i) SetLabel(lables[i], TeamText(kLableKeys[i]));
    SetLabel(MatchingLabDes, TeamText("MatchingLabDes"));
}

void Pad_Team::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadTeamEvents>();
    Data().GetTeamModelShow();
}

// Each showing runs InitPanel again, so the panel catches up with changes made while it was
// hidden; hiding runs just the base.
void Pad_Team::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__ShowPad_Boolean_Void__Delegate", this, isShow);
    PadBase::ShowPad(isShow);
    if (isShow) InitPanel();
}

void Pad_Team::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__Update_Void__Delegate", this);
    // RecruitTick clears isRecruit itself when the time runs out, so outside a cooldown this costs
    // one test per frame.
    if (isRecruit) RecruitTick();
}

// Lets each message through. As a separate step with its own hook, it is the place where a message
// can be held back before the switch in ProcessEvent.
bool Pad_Team::OnBeforeProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(bool, "__Pad_Team__OnBeforeProcessEvent_MsgBase_Boolean__Delegate", this, &msg);
    return true;
}

void Pad_Team::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    if (!OnBeforeProcessEvent(msg)) return;
    // Runs a bool handler just when the message carries a bool; with another payload the message
    // is dropped rather than read as false.
    const auto flag = [&msg](void (Pad_Team::*fn)(bool), Pad_Team* p) {
        if (std::optional<bool> v = BoolOf(msg)) (p->*fn)(*v);
    };
    switch (E(msg.msgId)) {
        case E::InitPanel: InitPanel(); break;
        case E::RefreshSelfTeamMates: RefreshSelfTeamMates(); break;
        case E::RefreshMuBiaoData: RefreshMuBiaoData(); break;
        case E::RefreshTeamList: RefreshTeamList(); break;
        case E::SetToPlayerState: flag(&Pad_Team::SetToPlayerState, this); break;
        case E::SetToTeamState: flag(&Pad_Team::SetToTeamState, this); break;
        case E::SetFollowState: flag(&Pad_Team::SetFollowState, this); break;
        case E::SetFollowleaderState: flag(&Pad_Team::SetFollowleaderState, this); break;
        case E::ResApplyList: ResApplyList(); break;
        case E::ShowAskStarTip: ShowAskStarTip(); break;
        // This message and the next share one method; the flag goes on to each slot's SetModel,
        // true for the full refresh and false for the robot one.
        case E::RefreshAllModel: RefreshAllModel(true); break;
        case E::RefreshRobotModel: RefreshAllModel(false); break;
        case E::ShowModelEffect: flag(&Pad_Team::ShowModelEffect, this); break;
        case E::SetCurtSrcIdToggle: SetCurtSrcIdToggle(msg); break;
        default: break;
    }
}

// ---------------------------------------------------------------- views

engine::Ref<teamprefab> Pad_Team::Slot(int i) const {
    CORV_HOTFIX_HOOK(engine::Ref<teamprefab>, "__Pad_Team__Slot_Int32_Object__Delegate", this, i);
    // An index outside the template's slots gives an empty reference, so a loop over members may
    // run past the slot count as long as it tests the result.
    if (!MyTeamPlayer || i < 0 || i >= MyTeamPlayer->transform()->childCount()) return {};
    return MyTeamPlayer->transform()->GetChild(i)->gameObject()->GetComponent<teamprefab>();
}

int Pad_Team::SlotCount() const {
    CORV_HOTFIX_HOOK(int, "__Pad_Team__SlotCount_Int32__Delegate", this);
    return MyTeamPlayer ? MyTeamPlayer->transform()->childCount() : 0;
}

// Brings the whole panel up to date in a fixed order: target config, toggle groups, then either
// the team view or the list view. The team branch returns early, so only a player without a team
// asks for the list of teams here.
void Pad_Team::InitPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__InitPanel_Void__Delegate", this);
    Pad_TeamData& data = Data();
    if (!data.teamConfig) {
        // The config rows are grouped by TYPE once and kept in Pad_TeamData, so later openings
        // skip this. The groups store pointers into the table's own list, which hold only as long
        // as that list is neither reloaded nor resized.
        auto config = std::make_shared<common::OrderedMap<int32_t, std::vector<const T_base_team_src*>>>();
        if (const auto* table = LoadConfigManager::TeamSrcContainer)
            for (const T_base_team_src& row : table->list) config->GetOrAdd(row.TYPE).push_back(&row);
        data.teamConfig = config;
    }
    // The groups are cloned on the first opening only; doing it again would put a second copy of
    // each group under LeftToggleFather. Later openings refresh the existing ones.
    if (_isFirstOpen) {
        _isFirstOpen = false;
        for (const auto& [type, rows] : *data.teamConfig) crateContainer(type, rows);
        if (LeftToggleFather)
            if (engine::Ref<UITable> table = LeftToggleFather->gameObject()->GetComponent<UITable>()) table->Reposition();
    } else {
        UpdataCardData();
    }
    if (data.SelfHasTeam()) {
        RefreshSelfTeamMates();
        RefreshMuBiaoData();
        SetFollowState(data.isFollowState());
        return;
    }
    SetVisible(NoTeamPanle, true);
    SetVisible(TeamPanle, false);
    if (LeftToggleFather && LeftToggleFather->childCount() > 0) {
        // While the player is searching for a team, the group of the remembered target is ticked,
        // so reopening the panel doesn't lose the choice: a target whose row has TYPE 3 ticks the
        // group object with id 3. Outside a search, or when the target has no row, the first group
        // is ticked instead.
        const T_base_team_src* row = NoTargetId(_CurrentSelectSrcId) ? nullptr : SrcRow(_CurrentSelectSrcId);
        if (data.isMateState() && row) {
            for (int i = 0; i < LeftToggleFather->childCount(); ++i) {
                engine::Ref<engine::GameObject> go = LeftToggleFather->GetChild(i)->gameObject();
                if (NameId(go) != row->TYPE) continue;
                if (engine::Ref<UIToggle> t = go->GetComponent<UIToggle>()) t->Set(true);
            }
        } else if (engine::Ref<UIToggle> t = LeftToggleFather->GetChild(0)->gameObject()->GetComponent<UIToggle>()) {
            t->Set(true);
        }
    }
    // Nothing is drawn from the answer here; the rows appear when a RefreshTeamList message
    // arrives.
    CServicesTeam::SendGetAllTeam();
}

// Shows one main panel and hides the other. With false it also hides the target chooser, which
// can't then stay open over the view without a team.
void Pad_Team::UpdateCreat(bool isSuccess) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__UpdateCreat_Boolean_Void__Delegate", this, isSuccess);
    SetVisible(NoTeamPanle, !isSuccess);
    SetVisible(TeamPanle, isSuccess);
    if (!isSuccess) SetVisible(SelectFbPanle, false);
    UpDataBtnSelf();
}

void Pad_Team::RefreshSelfTeamMates() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RefreshSelfTeamMates_Void__Delegate", this);
    Pad_TeamData& data = Data();
    // Has to run before the early return: a player who has just left the team needs the switch to
    // the other panel even though there are no members to draw.
    UpdateCreat(data.SelfHasTeam());
    if (!data.SelfHasTeam()) return;
    _selfTeamMates = data.ListTeamdata();
    // Slots past the last member are emptied, so someone who left doesn't stay on show: with 3
    // members and 5 slots, slots 3 and 4 are cleared.
    for (int i = int(_selfTeamMates.size()); i < SlotCount(); ++i)
        if (engine::Ref<teamprefab> slot = Slot(i)) {
            slot->SetData(nullptr, false);
            slot->SetIsClick(true);
        }
    for (size_t i = 0; i < _selfTeamMates.size(); ++i) {
        engine::Ref<teamprefab> slot = Slot(int(i));
        if (!slot) continue;
        const team_teammate& mate = _selfTeamMates[i];
        // The pointer leads into _selfTeamMates and is good only until that list is assigned
        // again, here or in RefreshAllModel.
        slot->SetData(&mate, false);
        // The icon needs both partners in the team: the same non-zero marryId on another cid. With
        // marryId 7, 7, 0 and 9 the first two get it. Zero is ruled out, or two members without a
        // marriage would match each other.
        const bool couple = mate.marryId != 0 && std::any_of(_selfTeamMates.begin(), _selfTeamMates.end(),
                                                             [&mate](const team_teammate& o) {
                                                                 return o.cid != mate.cid && o.marryId == mate.marryId;
                                                             });
        slot->SetCpIconShow(couple);
    }
    RefreshTeamPlayerLock();
}

// Locks the slots from the target's team size on: a size of 3 leaves slots 0 to 2 open and locks
// the rest. Without a team no slot is locked. The result depends on both members and target, so
// RefreshSelfTeamMates and RefreshMuBiaoData each end with this call.
void Pad_Team::RefreshTeamPlayerLock() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RefreshTeamPlayerLock_Void__Delegate", this);
    Pad_TeamData& data = Data();
    const int32_t size = data.GetTeamNum(data.TeamMuBiaoId);
    const bool hasTeam = data.SelfHasTeam();
    for (int i = 0; i < SlotCount(); ++i)
        if (engine::Ref<teamprefab> slot = Slot(i)) slot->SetLock(hasTeam && i >= size);
}

void Pad_Team::RefreshMuBiaoData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RefreshMuBiaoData_Void__Delegate", this);
    // Without MuBiaoLab nothing below runs, the button states and slot locks included.
    if (!MuBiaoLab) return;
    Pad_TeamData& data = Data();
    SetLabel(MuBiaoLab, NoTargetId(data.TeamMuBiaoId) ? TeamText("teamtxt10") : SrcName(data.TeamMuBiaoId));
    // Limits of 30 and 60 read as 30-60, followed by the text of teamtxt7.
    SetLabel(MuBiaoLvLab, std::to_string(data.TeamMuBiaoMinLv) + "-" + std::to_string(data.TeamMuBiaoMaxLv) +
                              TeamText("teamtxt7"));
    UpDataBtnSelf();
    RefreshTeamPlayerLock();
}

// Button visibility depends on leadership and target, so this has to run after either changes;
// UpdateCreat and RefreshMuBiaoData see to that. Buttons are hidden here as well as shown, because
// they otherwise keep the state of the earlier role or target.
void Pad_Team::UpDataBtnSelf() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__UpDataBtnSelf_Void__Delegate", this);
    Pad_TeamData& data = Data();
    const int32_t target = data.TeamMuBiaoId;
    const T_base_team_src* row = SrcRow(target);
    if (data.IsLeader()) {
        SetVisible(CallFollowBtn, true);
        SetVisible(ApplyListBtn, true);
        SetButtonEnabled(MuBiaoBtn, true);
        for (const auto& go : {FollowBtn, AskStarBtn, BuyPlayerBtn, EnterLinkBtn}) SetVisible(go, false);
        if (target == kNoTarget) {
            for (const auto& go : {RecruitBtn, MatchingBtn, EnterMapBtn}) SetVisible(go, false);
            return;
        }
        for (const auto& go : {MatchingBtn, RecruitBtn, EnterMapBtn}) SetVisible(go, true);
        if (!row) return;
        // Targets of TYPE 1 keep matching and recruiting but lose the enter button, and returning
        // here leaves BuyPlayerBtn hidden too. The member's branch below follows the same split by
        // hiding AskStarBtn for TYPE 1.
        if (row->TYPE == 1) {
            SetVisible(EnterMapBtn, false);
            return;
        }
        // The two arenas have captions of their own, looked up by id, so 1081 reads
        // teamopenui_srcid_1081; other targets share teamtxt33. OnClickEnterMap singles out the
        // same two ids, so another arena would need both places changed.
        SetLabel(EnterMapBtnLab, target == kChaosArena || target == kGloryArena
                                     ? TeamText("teamopenui_srcid_" + std::to_string(target))
                                     : TeamText("teamtxt33"));
        // BuyPlayerBtn was hidden above and comes back only when the target's instance offers
        // robots, so the hire window isn't offered for an empty list.
        const auto* robots = data.RandomRobotByInstanceidList(data.GetInstanceidBySrc(target));
        if (robots && !robots->empty()) SetVisible(BuyPlayerBtn, true);
        return;
    }
    if (row) SetVisible(AskStarBtn, row->TYPE != 1);
    for (const auto& go : {CallFollowBtn, ApplyListBtn, BuyPlayerBtn, MatchingBtn, EnterLinkBtn, RecruitBtn, EnterMapBtn})
        SetVisible(go, false);
    SetVisible(FollowBtn, true);
    // The target button is disabled for a member rather than hidden, since choosing the team's
    // target is left to the leader.
    SetButtonEnabled(MuBiaoBtn, false);
}

// Draws from the teams already held in Pad_TeamData and sends nothing, so an answer to a list
// request can't set off another request.
void Pad_Team::RefreshTeamList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RefreshTeamList_Void__Delegate", this);
    _getNearbyData();
}

// Paints MatchingBtn, whose click toggles the team's search for members. SetToTeamState does the
// same for AutoTeamBtn, whose click toggles the player's own search for a team; the two states are
// independent fields in Pad_TeamData's interface and must not be swapped.
void Pad_Team::SetToPlayerState(bool on) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SetToPlayerState_Boolean_Void__Delegate", this, on);
    SetToggleLabel(MatchingBtn, on, "teamtxt11", "teamtxt12");
    SetVisible(MatchingLabDes, on);
}

void Pad_Team::SetToTeamState(bool on) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SetToTeamState_Boolean_Void__Delegate", this, on);
    SetToggleLabel(AutoTeamBtn, on, "teamtxt11", "teamtxt50");
}

// Paints FollowBtn, which is about the player's own following, while SetFollowleaderState paints
// CallFollowBtn. Besides the message, InitPanel calls this one, so the caption is right on
// opening.
void Pad_Team::SetFollowState(bool on) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SetFollowState_Boolean_Void__Delegate", this, on);
    SetToggleLabel(FollowBtn, on, "teamtxt14", "teamtxt24");
}

void Pad_Team::SetFollowleaderState(bool on) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SetFollowleaderState_Boolean_Void__Delegate", this, on);
    SetToggleLabel(CallFollowBtn, on, "teamtxt42", "teamtxt13");
}

// Refreshes the apply list if its tooltip exists, naming SetApplyData as text, so renaming that
// method breaks the call without a build error. The red mark is updated either way and shows from
// the first applicant on.
void Pad_Team::ResApplyList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__ResApplyList_Void__Delegate", this);
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolApplyPanelTip)
        EventDelegate(tips->ToolApplyPanelTip, "SetApplyData").Execute();
    ResApplyRedPoit(Data().TeamApplyPlayNum() > 0);
}

void Pad_Team::ResApplyRedPoit(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__ResApplyRedPoit_Boolean_Void__Delegate", this, show);
    SetVisible(ApplyRedPoit, show);
}

// The first callback goes on as if the enter button had been clicked; the empty object is fine, as
// OnClickEnterMap hands go to nothing but its hook. The second sends SendReqStartInstance with 2,
// where OnClickAskStarBtn sends 1.
void Pad_Team::ShowAskStarTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__ShowAskStarTip_Void__Delegate", this);
    engine::Ref<Pad_Team> self(this);
    Dialog(
        TeamText("AskStarTip"), [self] { if (self) self->OnClickEnterMap({}); },
        [] { CServicesTeam::SendReqStartInstance(2); });
}

// Calls SetModel alone, on a freshly read member list, without the SetData and lock steps of
// RefreshSelfTeamMates. Slots past the last member aren't touched.
void Pad_Team::RefreshAllModel(bool isAllrefresh) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RefreshAllModel_Boolean_Void__Delegate", this, isAllrefresh);
    Pad_TeamData& data = Data();
    if (!data.SelfHasTeam()) return;
    _selfTeamMates = data.ListTeamdata();
    for (int i = 0; i < SlotCount() && i < int(_selfTeamMates.size()); ++i)
        if (engine::Ref<teamprefab> slot = Slot(i)) slot->SetModel(_selfTeamMates[i], isAllrefresh);
}

// Reaches only slots that are active on screen with msgGo visible. ShowLoadEquipParticle below
// makes no such test and covers each slot that has a model, as the target chooser switches the
// effects off and on again around itself.
void Pad_Team::ShowModelEffect(bool isshow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__ShowModelEffect_Boolean_Void__Delegate", this, isshow);
    for (int i = 0; i < SlotCount(); ++i) {
        engine::Ref<teamprefab> slot = Slot(i);
        if (slot && slot->gameObject()->activeInHierarchy() && IsVisible(slot->msgGo) && slot->modelbag)
            slot->modelbag->ShowLoadEquipParticle(isshow);
    }
}

void Pad_Team::ShowLoadEquipParticle(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__ShowLoadEquipParticle_Boolean_Void__Delegate", this, isShow);
    for (int i = 0; i < SlotCount(); ++i)
        if (engine::Ref<teamprefab> slot = Slot(i); slot && slot->modelbag) slot->modelbag->ShowLoadEquipParticle(isShow);
}

// ---------------------------------------------------------------- buttons

void Pad_Team::OnClickCloseBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickCloseBtn_GameObject_Void__Delegate", this, go);
    ShowPad(false);
}

void Pad_Team::OnClickOutTeamBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickOutTeamBtn_GameObject_Void__Delegate", this, go);
    // The request sits in the dialog's callback, so the click alone doesn't leave the team, while
    // the sound plays at once.
    Dialog(TeamText("teamtxt15"), [] { CServicesTeam::SendLeaveTeam(0); });
    PlayClick();
}

void Pad_Team::OnClickCallFollowBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickCallFollowBtn_GameObject_Void__Delegate", this, go);
    // Sends the opposite of the current state, 0 to stop and 1 to start. The caption isn't changed
    // here but by the SetFollowleaderState message, so it keeps showing the old state until the
    // data side reports a new one. The follow and matching buttons below work the same way.
    CServicesTeam::SendFollowTeamLeader(Data().isFollowTeamLeaderState() ? 0 : 1);
    PlayClick();
}

void Pad_Team::OnClickFollowBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickFollowBtn_GameObject_Void__Delegate", this, go);
    CServicesTeam::SendFollowSelf(Data().isFollowState() ? 0 : 1);
    PlayClick();
}

void Pad_Team::OnClickMatchingBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickMatchingBtn_GameObject_Void__Delegate", this, go);
    CServicesTeam::SendTeamToMate(Data().isTeamMateState() ? 0 : 1);
    PlayClick();
}

void Pad_Team::OnClickAskStarBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickAskStarBtn_GameObject_Void__Delegate", this, go);
    CServicesTeam::SendReqStartInstance(1);
    PlayClick();
}

void Pad_Team::OnClickApplyListBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickApplyListBtn_GameObject_Void__Delegate", this, go);
    if (Data().IsLeader()) {
        // Scale 0 is the closed state that SelectorClosed reads, so the next click on the recruit
        // button opens the selector afresh.
        if (SelectInputFather) SelectInputFather->gameObject()->transformRef().SetLocalScale({0, 0, 0});
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowApplyPanelTip();
    } else {
        Float(TeamText("teamtxt19"));
    }
    PlayClick();
}

// Opening the target chooser turns the models' particles off and OnClickCloseMuBiao turns them on
// again; another way of closing the chooser would have to restore them too.
void Pad_Team::OnClickMuBiaoBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickMuBiaoBtn_GameObject_Void__Delegate", this, go);
    if (SelectInputFather) SelectInputFather->gameObject()->transformRef().SetLocalScale({0, 0, 0});
    if (SelectFbPanle)
        if (engine::Ref<SelectFb> fb = SelectFbPanle->GetComponent<SelectFb>()) fb->ShowSelectFb(true);
    ShowLoadEquipParticle(false);
    PlayClick();
}

// The target decides the way in: the two arenas go through the SendDailyMate callback, other
// targets through their instance row. A target without an instance row sends nothing and just
// plays the sound.
void Pad_Team::OnClickEnterMap(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickEnterMap_GameObject_Void__Delegate", this, go);
    Pad_TeamData& data = Data();
    const int32_t target = data.TeamMuBiaoId;
    // Entering stops the team's search for members first.
    const auto stopMatching = [&data] {
        if (data.isTeamMateState()) CServicesTeam::SendTeamToMate(0);
    };
    if (target == kChaosArena || target == kGloryArena) {
        stopMatching();
        // Arena 1081 is sent as 2 and 1082 as 3; while the callback isn't set, nothing is sent.
        if (Pad_TeamData::SendDailyMate) Pad_TeamData::SendDailyMate(target == kChaosArena ? 2 : 3);
    } else if (const T_base_instance* row = InstanceRow(data.GetInstanceidBySrc(target))) {
        // The activity is checked before the search is stopped, so when it is closed the player
        // gets the notice and the team goes on searching.
        if (ActivityOpenFor(row->TYPE)) {
            stopMatching();
            CServicesTeam::SendOpenInstance(row->INSTANCE_ID);
        } else {
            Float(TeamText("activeNoOpen"));
        }
    }
    PlayClick();
}

void Pad_Team::OnClickOpenBuyPlayer(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickOpenBuyPlayer_GameObject_Void__Delegate", this, go);
    if (!BuyPlayerObj) return;
    Pad_TeamData& data = Data();
    // Takes the instance id, not the target id, and fills the window before it is shown, so the
    // rows of an earlier target don't appear first.
    BuyPlayerObj->SetData(data.GetInstanceidBySrc(data.TeamMuBiaoId));
    BuyPlayerObj->Show(true);
}

void Pad_Team::OnClickCreatTeamBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickCreatTeamBtn_GameObject_Void__Delegate", this, go);
    CServicesTeam::SendCreateTeam(_CurrentSelectSrcId, 0);
    PlayClick();
}

void Pad_Team::OnClickRefurbishBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickRefurbishBtn_GameObject_Void__Delegate", this, go);
    CServicesTeam::SendGetAllTeam();
    PlayClick();
}

void Pad_Team::OnClickDissolutionTeamBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickDissolutionTeamBtn_Void__Delegate", this);
    // The team id is taken at the click, so confirming disbands the team the question was about,
    // even if TeamId changes while the dialog is open.
    const int32_t team = Data().TeamId;
    Dialog(TeamText("teamtxt16"), [team] { CServicesTeam::SendDisbandTeam(team); });
    PlayClick();
}

void Pad_Team::OnClickCloseMuBiao() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickCloseMuBiao_Void__Delegate", this);
    if (SelectFbPanle)
        if (engine::Ref<SelectFb> fb = SelectFbPanle->GetComponent<SelectFb>()) fb->ShowSelectFb(false);
    ShowLoadEquipParticle(true);
}

// Kept for the template controls that name it; the list is requested by the target selection.
void Pad_Team::OnSendGetTeamList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnSendGetTeamList_Void__Delegate", this);
}

// ---------------------------------------------------------------- target list

void Pad_Team::crateContainer(int32_t id, const std::vector<const T_base_team_src*>& items) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__crateContainer_Int32_List_Void__Delegate", this, id, items);
    if (!Container || !LeftToggleFather) {
        engine::LogError("Pad_Team: no group template or group parent; the target list stays empty");
        return;
    }
    engine::Ref<engine::GameObject> go = UITools::AddChild(LeftToggleFather->gameObject(), Container->gameObject());
    go->transformRef().SetLocalPosition({0, 0, 0});
    go->transformRef().SetLocalScale({1, 1, 1});
    engine::Ref<ToggleContainer> group = go->GetComponent<ToggleContainer>();
    if (!group) return;
    // Owner is set before SetData, so the group already knows its panel while it takes its
    // entries, and the object is activated last, once filled. SetCurtSrcIdToggle walks
    // _ContainerToggles, so a group left out of that list can't be selected by a message.
    group->Owner = engine::Ref<engine::Behaviour>(this);
    _ContainerToggles.push_back(group);
    group->SetData(id, items);
    go->SetActive(true);
}

void Pad_Team::UpdataCardData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__UpdataCardData_Void__Delegate", this);
    if (!LeftToggleFather) return;
    for (int i = 0; i < LeftToggleFather->childCount(); ++i)
        if (auto g = LeftToggleFather->GetChild(i)->gameObject()->GetComponent<ToggleContainer>()) g->UpdataCardData();
}

namespace {
// Lays a group's entries one under another before its list unfolds: they are measured at full
// size, since the folded list (scale 0) gives them no room.
void LayOutEntries(const ToggleContainer& group) {
    if (!group.LineParent) return;
    engine::Ref<UITable> lines = group.LineParent->gameObject()->GetComponent<UITable>();
    if (!lines) return;
    engine::Transform& t = *group.LineParent;
    const engine::Vector3 scale = t.localScale();
    t.SetLocalScale({1, 1, 1});
    lines->Reposition();
    // The former scale goes back so that the tween starts from what was on screen; otherwise a
    // folded list would stand at full size at once.
    t.SetLocalScale(scale);
}
}  // namespace

// Answers a change of a group's toggle. UIToggle::current names the toggle being notified, so a
// call from outside such a notification does nothing. A toggle going off folds its group and
// leaves the selection to the one going on.
void Pad_Team::LeftOptionValueChanged(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__LeftOptionValueChanged_ToggleContainer_TweenScale_Void__Delegate", this, toggle,
                     tw);
    UIToggle* changed = UIToggle::current;
    if (!toggle || !changed) return;
    if (!changed->value()) {
        if (tw) tw->PlayReverse();
        toggle->SetArrow(false);
        toggle->SetSelectState(false);
        return;
    }
    // Set first, because SetCurnSelectToggle recolours the entries of CurrnSelectContainer; in the
    // other order it would recolour the group just left.
    CurrnSelectContainer = toggle;
    LayOutEntries(*toggle);
    if (tw) tw->PlayForward();
    toggle->SetArrow(true);
    toggle->SetSelectState(true);
    const auto& entries = toggle->ItemToggles();
    // Picks the target for the opened group. A group without entries is a target itself. Outside a
    // search, or with no target yet, the first entry is taken; during a search the entry searched
    // for is kept, and if this group doesn't hold it the selection stays as it was.
    if (entries.empty()) {
        SetCurnSelectToggle(toggle->Toggle());
    } else if (!Data().isMateState() || NoTargetId(_CurrentSelectSrcId)) {
        SetCurnSelectToggle(entries.front());
    } else {
        for (const auto& e : entries)
            if (e && NameId(e->gameObject()) == _CurrentSelectSrcId) SetCurnSelectToggle(e);
    }
}

// Folds or unfolds a group without changing the selection, unlike LeftOptionValueChanged. Only a
// scale of exactly 1 counts as open, so a click during the animation, say at 0.6, plays it
// forward.
void Pad_Team::OnClickLeft(engine::Ref<ToggleContainer> toggle, engine::Ref<TweenScale> tw) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickLeft_ToggleContainer_TweenScale_Void__Delegate", this, toggle, tw);
    if (!toggle || !tw) return;
    const bool open = tw->transform()->localScale().y == 1.0f;
    if (!open) {
        LayOutEntries(*toggle);
        tw->PlayForward();
    } else {
        tw->PlayReverse();
    }
    toggle->SetArrow(!open);
}

// Selects in code what LeftItemToggleChanged selects by click, without the sound. The id is stored
// before the last call, because RefreshAtouState reads the member and takes no parameter.
void Pad_Team::SetCurnSelectToggle(engine::Ref<UIToggle> tempToggle) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SetCurnSelectToggle_UIToggle_Void__Delegate", this, tempToggle);
    if (!tempToggle) return;
    tempToggle->Set(true);
    _CurrentSelectSrcId = NameId(tempToggle->gameObject());
    if (CurrnSelectContainer) CurrnSelectContainer->SetItemTextColor();
    SelectNowFbTeamList(_CurrentSelectSrcId);
}

void Pad_Team::LeftItemToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__LeftItemToggleChanged_Void__Delegate", this);
    UIToggle* t = UIToggle::current;
    // An entry going off is ignored. Otherwise moving from one entry to another could send a
    // second request and put the old id back over the new one.
    if (!t || !t->value()) return;
    _CurrentSelectSrcId = NameId(t->gameObject());
    if (CurrnSelectContainer) CurrnSelectContainer->SetItemTextColor();
    SelectNowFbTeamList(_CurrentSelectSrcId);
    PlayClick();
}

// srcid reaches only the hook: the request carries no target, and the choice takes effect in
// _getNearbyData, which compares the teams with _CurrentSelectSrcId when they are drawn. Callers
// therefore have to set that member first.
void Pad_Team::SelectNowFbTeamList(int32_t srcid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SelectNowFbTeamList_Int32_Void__Delegate", this, srcid);
    RefreshAtouState();
    CServicesTeam::SendGetAllTeam();
}

// Hides the search button for 1001 and 0, as searching for a team needs a real target.
void Pad_Team::RefreshAtouState() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RefreshAtouState_Void__Delegate", this);
    SetVisible(AutoTeamBtn, !NoTargetId(_CurrentSelectSrcId));
}

// For a leader the selection goes to the team's own target and the toggles stay as they are. For
// others it moves the toggles through the overload below and asks for the list, after a delay; the
// panel may be gone by then, hence the test of self in the callback.
void Pad_Team::SetCurtSrcIdToggle(CorvEventFrame::MsgBase& temp) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SetCurtSrcIdToggle_MsgBase_Void__Delegate", this, &temp);
    auto* m = dynamic_cast<MsgOneParam<int32_t>*>(&temp);
    if (!m) {
        engine::LogError("Pad_Team: a target selection without its target id, ignored");
        return;
    }
    const int32_t target = m->Data();
    Pad_TeamData& data = Data();
    if (data.IsLeader() && data.TeamId > 0) {
        data.AtouSrcLeve(target);
        return;
    }
    engine::Ref<Pad_Team> self(this);
    TimerManager::Main().doOnce(300, [self, target] {
        if (!self) return;
        self->SetCurtSrcIdToggle(target);
        CServicesTeam::SendGetAllTeam();
    });
}

// Ticks the toggle for srcid and unticks the rest. A group without entries is compared itself; one
// with entries is turned off first and on again only if an entry matches. When the second of three
// entries matches, the calls are group off, first off, group on, second on, third off. An id found
// nowhere gets only off calls.
void Pad_Team::SetCurtSrcIdToggle(int32_t srcid) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__SetCurtSrcIdToggle_Int32_Void__Delegate", this, srcid);
    for (const auto& group : _ContainerToggles) {
        if (!group) continue;
        engine::Ref<UIToggle> t = group->Toggle();
        if (group->ItemToggles().empty()) {
            if (t) t->Set(NameId(group->gameObject()) == srcid);
            continue;
        }
        if (t) t->Set(false);
        for (const auto& e : group->ItemToggles()) {
            if (!e) continue;
            if (NameId(e->gameObject()) == srcid) {
                if (t) t->Set(true);
                e->Set(true);
            } else {
                e->Set(false);
            }
        }
    }
}

void Pad_Team::OnClickAutoTeamBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickAutoTeamBtn_GameObject_Void__Delegate", this, go);
    // The same button starts and stops the search: while one is running, the click sends 0, 0 and
    // never looks at the selected target.
    if (Data().isMateState()) {
        CServicesTeam::SendMateToTeam(0, 0);
        PlayClick();
        return;
    }
    const int32_t target = _CurrentSelectSrcId;
    const T_base_team_src* row = SrcRow(target);
    if (!row || row->LEVEL_AREA.empty()) return;
    // The lower limit is the first number of LEVEL_AREA: "30,60" gives 30. Without a comma find
    // returns npos and substr keeps the whole text, so "30" works as well.
    const std::string first = row->LEVEL_AREA.substr(0, row->LEVEL_AREA.find(','));
    // Read as the tables read numbers: a text that is not one reads 0.
    const int32_t low = ExtensionMethods::ToInt(first);
    // A negative limit admits any level. With a limit of 30, level 45 sends the request, while
    // level 20 sends nothing and gets just the sound. A text read as 0 admits any level above 0.
    if (low < 0 || low < PlayerLevel()) CServicesTeam::SendMateToTeam(target, 1);
    PlayClick();
}

// ---------------------------------------------------------------- team list

void Pad_Team::_getNearbyData() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team___getNearbyData_Void__Delegate", this);
    // The lists are rebuilt from nothing each time, in two passes: first the teams of the chosen
    // target, then without id 0, the player's own team and repeated ids. With ids 5, 5, 0 and 8
    // for the target and 8 as the own team, one row for 5 remains.
    teaminfoArr.clear();
    teamId.clear();
    ListMapAllTeamdata.clear();
    Pad_TeamData& data = Data();
    for (const team_info& t : data.ListMapAllTeamdata())
        if (int64_t(t.ltpid) == int64_t(_CurrentSelectSrcId)) ListMapAllTeamdata.push_back(t);
    for (const team_info& t : ListMapAllTeamdata) {
        if (t.tid == 0 || int64_t(t.tid) == int64_t(data.TeamId)) continue;
        if (std::find(teamId.begin(), teamId.end(), t.tid) != teamId.end()) continue;
        teamId.push_back(t.tid);
        teaminfoArr.push_back(t);
    }
    if (!teaminfoArr.empty()) {
        SetVisible(NoTeamList, false);
        RefreshNearTeambyData(&teaminfoArr);
    } else {
        SetVisible(NoTeamList, true);
        // The old rows have to be hidden here, since RefreshNearTeambyData, which hides surplus
        // rows, isn't called for an empty list.
        HideListPos();
    }
}

// Row objects are reused: surplus ones are hidden, missing ones cloned, then the first count are
// filled and shown. Going from 6 teams to 4 hides rows 4 and 5 and keeps them for a longer list
// later.
void Pad_Team::RefreshNearTeambyData(const std::vector<team_info>* data) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RefreshNearTeambyData_List_Void__Delegate", this, data);
    if (!data || !TeamTeamList) return;
    const int count = int(data->size());
    for (int i = count; i < TeamTeamList->childCount(); ++i) TeamTeamList->GetChild(i)->gameObject()->SetActive(false);
    // The break is needed: without a template no row is added, childCount would stay below count
    // and the loop would never end.
    while (TeamTeamList->childCount() < count)
        if (!CreatTeamItem()) break;
    for (int i = 0; i < count && i < TeamTeamList->childCount(); ++i) {
        engine::Ref<engine::GameObject> go = TeamTeamList->GetChild(i)->gameObject();
        // The row gets a pointer into the caller's list, teaminfoArr in this class, which
        // _getNearbyData clears on the next refresh.
        if (engine::Ref<teamTeamItem> row = go->GetComponent<teamTeamItem>()) row->SetData(&(*data)[i], i);
        go->SetActive(true);
    }
    if (engine::Ref<UIGrid> grid = TeamTeamList->gameObject()->GetComponent<UIGrid>()) {
        // Comes after the rows have been switched on and off, so the grid is laid out for their
        // final state.
        grid->SetEnabled(true);
        grid->Reposition();
    }
}

void Pad_Team::HideListPos() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__HideListPos_Void__Delegate", this);
    if (!TeamTeamList) return;
    for (int i = 0; i < TeamTeamList->childCount(); ++i) TeamTeamList->GetChild(i)->gameObject()->SetActive(false);
}

engine::Ref<teamTeamItem> Pad_Team::CreatTeamItem() {
    CORV_HOTFIX_HOOK(engine::Ref<teamTeamItem>, "__Pad_Team__CreatTeamItem_teamTeamItem__Delegate", this);
    if (!TeamTeamItem || !TeamTeamList) {
        engine::LogError("Pad_Team: no team row template or row parent");
        return {};
    }
    engine::Ref<engine::GameObject> go = UITools::AddChild(TeamTeamList->gameObject(), TeamTeamItem);
    go->transformRef().SetLocalScale({1, 1, 1});
    // An empty result, for a clone without teamTeamItem, also ends the loop in
    // RefreshNearTeambyData.
    return go->GetComponent<teamTeamItem>();
}

// ---------------------------------------------------------------- recruiting

bool Pad_Team::SelectorOpen() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Team__SelectorOpen_Boolean__Delegate", this);
    // Open and closed are separate tests because the selector is neither while it grows. At a
    // scale of 0.5 OnClickCallBg ignores the click, whereas OnClickRecruitBtn, which asks whether
    // it is closed, goes to CloseSelector.
    return SelectInputFather && SelectInputFather->transform()->localScale().y == 1.0f;
}

bool Pad_Team::SelectorClosed() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Team__SelectorClosed_Boolean__Delegate", this);
    // A template without a selector counts as closed, so OnClickRecruitBtn goes on to its second
    // test, finds nothing to open and just plays the sound.
    return !SelectInputFather || SelectInputFather->transform()->localScale().y == 0.0f;
}

// Writes the scale directly instead of playing the tween back, so SelectorClosed holds at once.
// callBg, whose click closes the selector, is hidden along with it.
void Pad_Team::CloseSelector() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__CloseSelector_Void__Delegate", this);
    if (SelectInputFather) SelectInputFather->gameObject()->transformRef().SetLocalScale({0, 0, 0});
    SetVisible(callBg, false);
}

void Pad_Team::OnClickRecruitBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickRecruitBtn_GameObject_Void__Delegate", this, go);
    if (!SelectorClosed()) {
        CloseSelector();
    } else if (SelectInputFather) {
        SelectInputFather->SetEnabled(true);
        // CloseSelector changes the scale but not the tween's progress, so the tween is rewound
        // first; otherwise a second opening could have nothing left to play.
        SelectInputFather->ResetToBeginning();
        SelectInputFather->PlayForward();
        SetVisible(callBg, true);
    }
    PlayClick();
}

void Pad_Team::OnClickCallBg(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickCallBg_GameObject_Void__Delegate", this, go);
    if (SelectorOpen()) CloseSelector();
}

// Builds the chat line in label markup: the target's name in one colour, the level range in
// another, then a link carrying the player's id. For player 42 the link's address is ApplyTeam_42,
// so the code that handles the click depends on that form. Without a target the text is empty.
std::string Pad_Team::RecruitText() const {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Team__RecruitText_String__Delegate", this);
    const Pad_TeamData& data = Data();
    if (NoTargetId(data.TeamMuBiaoId)) return {};
    return "[407fdc]" + SrcName(data.TeamMuBiaoId) + "[-]  [E74444]" + std::to_string(data.TeamMuBiaoMinLv) + "-" +
           std::to_string(data.TeamMuBiaoMaxLv) + TeamText("teamtxt7") + "[-]" + TeamText("teamtxt44") +
           "[url=ApplyTeam_" + std::to_string(OwnPlayerId()) + "]" + TeamText("teamtxt22") + "[/url]";
}

// Stores the end of the wait as a server time and not as a countdown, so skipped frames don't
// lengthen it. Setting isRecruit is what makes Update call RecruitTick, the one place in this
// class that enables the button again.
void Pad_Team::StartRecruitCooldown() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__StartRecruitCooldown_Void__Delegate", this);
    isRecruit = true;
    TimeRecruit = ServerSeconds() + kRecruitSeconds;
    if (engine::Ref<UILabel> lab = FirstChildLabel(RecruitBtn)) {
        lab->SetEffectStyle(UILabel::Effect::None);
        lab->SetColor(engine::Color{0.5f, 0.5f, 0.5f, 1});
    }
    if (RecruitBtn)
        if (engine::Ref<UIButton> b = RecruitBtn->GetComponent<UIButton>()) {
            ExtensionMethods::SetGray(b);
            b->SetIsEnabled(false);
        }
}

void Pad_Team::RecruitTick() {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__RecruitTick_Void__Delegate", this);
    const float now = RealNow();
    // Two clocks are at work: the real clock limits repainting to about once a second, the server
    // clock gives the time left. With TimeRecruit at 1030 and the server at 1012, the label shows
    // 18.
    if (now - cacheTime <= 1.0f) return;
    engine::Ref<UILabel> lab = FirstChildLabel(RecruitBtn);
    const int32_t left = TimeRecruit - ServerSeconds();
    if (left > 0) {
        SetLabel(lab, common::StringFormat::Format(TeamText("callmsg"), {left}));
    } else {
        // Undoes what StartRecruitCooldown did to the button and its label, and puts the caption
        // back, since the countdown had replaced it. Clearing isRecruit afterwards makes this run
        // once per cooldown.
        if (RecruitBtn)
            if (engine::Ref<UIButton> b = RecruitBtn->GetComponent<UIButton>()) {
                b->SetIsEnabled(true);
                ExtensionMethods::SetGray(b, false);
            }
        if (lab) {
            lab->SetEffectStyle(UILabel::Effect::Outline8);
            lab->SetColor(engine::Color{1, 1, 1, 1});
            lab->SetText(TeamText("callmsg1"));
        }
        isRecruit = false;
    }
    cacheTime = now;
}

void Pad_Team::OnClickSelectInputWordBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickSelectInputWordBtn_GameObject_Void__Delegate", this, go);
    if (SelectorOpen()) CloseSelector();
    const std::string text = RecruitText();
    // Both recruit choices share this one cooldown, so using either of them greys out RecruitBtn
    // for both.
    StartRecruitCooldown();
    CServicesChat::SendChat(10, text, 1, 0, 0, 0, 0);  // a link line, no whisper target
    PlayClick();
}

void Pad_Team::OnClickSelectInputClanBtn(engine::Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__Pad_Team__OnClickSelectInputClanBtn_GameObject_Void__Delegate", this, go);
    if (SelectorOpen()) CloseSelector();
    // A player without a clan gets a notice and no cooldown starts, so recruiting can be tried
    // again at once.
    if (Role() && Role()->ClanId() != 0) {
        const std::string text = RecruitText();
        StartRecruitCooldown();
        CServicesChat::SendChat(2, text, 1, 0, 0, 0, 0);
    } else {
        Float(Text("textmsg", "text27"));
    }
    PlayClick();
}
