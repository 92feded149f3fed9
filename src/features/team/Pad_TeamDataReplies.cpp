// The team data's server operations: each applies one team message, posts the panel's and the
// main screen's messages and answers with requests where the game does.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_instance.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/team/CServicesTeam.h"
#include "features/team/PadTeamEvents.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/BattleType.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"
#include "world/effects/audio/AudioManager.h"

namespace {

constexpr int32_t kTipSeconds = 15;
constexpr int32_t kApplyTipType = 2;  // the application tip is the second repeat dialog
// Values of the instance table's TYPE column. OnClickEnterMap opens an instance of type 305 only
// while activity 33 is open, and one of type 306 only while activity 70 is.
constexpr int32_t kMaoXianDaoType = 305, kShiZiHuanJingType = 306;
constexpr int32_t kMaoXianDaoActive = 33, kShiZiHuanJingActive = 70;
// Team targets for which OnClickEnterMap looks up no instance: 1081 leads to SendDailyMate(2) and
// 1082 to SendDailyMate(3).
constexpr int32_t kHzjjSrc = 1081, kRyjjSrc = 1082;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// An empty text or a missing tip manager shows nothing, so callers can pass a looked-up text
// without checking it.
void Float(const std::string& text) {
    if (text.empty()) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

bool TipShown(const engine::Ref<engine::Behaviour>& tip) {
    return tip && tip->gameObject() && tip->gameObject()->activeSelf();
}

// Calls the show step again only for panels that are already on screen, so news about another
// fighter's team never opens one. The invite panel is included for a join but not for a leave.
void ShowNearbyPanelsAgain(bool includeInvite) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    if (TipShown(tips->ToolTeamPanelTip)) tips->ShowTeamPanelTip();
    if (includeInvite && TipShown(tips->ToolInvitePanelTip)) tips->ShowInvitePanelTip();
}

// A team id of 0 with a null leader stands for a fighter who has left, as ResSomeBodyLeaveTeam
// passes it. While the hook is unset the change goes nowhere.
void SetRemote(const std::string& fighterId, int32_t teamId, const Com::Message::TeamLeaderMsg* leader) {
    if (Pad_TeamData::SetRemoteTeam) Pad_TeamData::SetRemoteTeam(fighterId, teamId, leader);
}

void HpShow() {
    if (Pad_TeamData::SetTeamListHpShow) Pad_TeamData::SetTeamListHpShow();
}

}  // namespace

// Takes the message as a full snapshot: the lists are emptied and filled again rather than merged,
// so a player or robot that the message leaves out is gone afterwards.
void Pad_TeamData::ResTeamData(const Com::Message::S_REQ_TEAM_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResTeamData_S_REQ_TEAM_DATA_Void__Delegate", this, &msg);
    if (msg.playerfollowstate() == 1 && StopMainPlayerForTeam) StopMainPlayerForTeam(false);
    _autoAgreeApply = msg.autoagreeapply();
    // While this is set, UpdateSomeBodyApplyJoin shows no application tip. Only the value 1 sets
    // it, whereas _autoAgreeApply keeps the number as it came.
    _checkBoxInvStatus = msg.autoagreeapply() == 1;
    _leaderFighterId = msg.fighterid();
    SetFollowTeamLeaderState(msg.followstate());
    SetFollowState(msg.playerfollowstate());
    // This can run the step stored in AutoMateAc. The member lists still hold their earlier
    // contents at this point, so such a step must not rely on the new members.
    ResMuBiao(msg.srcid(), msg.minlevel(), msg.maxlevel());
    _tempMate.clear();
    _listTeamMate.clear();
    tempPlayerList.clear();
    TeamId = msg.teamid();
    for (const Com::Message::TeamPlayerMsg& p : msg.playermsg()) {
        // Only real players enter tempPlayerList; the robots added below go to _tempMate.
        tempPlayerList.push_back(p.baseplayermsg().playerid());
        _tempMate.push_back(MemberFrom(p));
    }
    for (int32_t id : msg.employeeidlist())
        if (std::optional<team_teammate> robot = RobotMember(id)) _tempMate.push_back(std::move(*robot));
    // Needs the new leader id and the complete _tempMate, both set above. The model, list and hp
    // calls that follow then work on the finished list.
    RebuildLeaderFirst();
    GetTeamModelShow();
    PostMatesChanged();
    HpShow();
}

// Reached from the full team data and from the change of team info. Whichever comes first after
// ResCreatTeam has left a step in AutoMateAc runs it, once the target and its level range are
// stored.
void Pad_TeamData::ResMuBiao(int32_t srcid, int32_t minlv, int32_t maxlv) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResMuBiao_Int32_Int32_Int32_Void__Delegate", this, srcid, minlv, maxlv);
    TeamMuBiaoId = srcid;
    TeamMuBiaoMinLv = minlv;
    TeamMuBiaoMaxLv = maxlv;
    PostUi(PadTeamEvents::RefreshMuBiaoData);
    if (AutoMateAc) {
        // Moved out first: the step runs once even if it leads back here.
        std::function<void()> step = std::move(AutoMateAc);
        AutoMateAc = nullptr;
        step();
    }
}

// Stores only the id and asks the server for the rest; ResTeamData fills in the leader, members
// and target when the reply comes.
void Pad_TeamData::ResCreatTeam(const Com::Message::S_CREATE_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResCreatTeam_S_CREATE_TEAM_Void__Delegate", this, &msg);
    TeamId = msg.teamid();
    if (isMateState()) SetMateState(0);
    AtouSrcLeve(msg.type());
    // The step is held back until ResMuBiao has stored the target. It is set before the request
    // below, so it is in place whenever the reply arrives.
    if (msg.systemtype() == 1) AutoMateAc = [] { CServicesTeam::SendTeamToMate(1); };
    CServicesTeam::SendReqTeamData();
    PostUi(PadTeamEvents::InitPanel);
    PostUi(kUpdateChatShow);
    PlatformSdkManager::SDKEventPoint("custom_social", "form_team", "2");
}

void Pad_TeamData::ResSomeBodyJoinTeam(const Com::Message::S_SOME_BODY_JOIN_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResSomeBodyJoinTeam_S_SOME_BODY_JOIN_TEAM_Void__Delegate", this, &msg);
    // While OwnFighterId is unset nobody counts as the own player: TeamId stays as it is and the
    // open panels are shown again.
    const bool self = OwnFighterId && msg.fighterid() == OwnFighterId();
    if (self) TeamId = msg.teamid();
    SetRemote(msg.fighterid(), msg.teamid(), &msg.leadermsg());
    if (!self) ShowNearbyPanelsAgain(true);
}

void Pad_TeamData::ResSomeBodyJoinMyTeam(const Com::Message::TeamPlayerMsg& tpm) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResSomeBodyJoinMyTeam_TeamPlayerMsg_Void__Delegate", this, &tpm);
    const uint32_t id = uint32_t(tpm.baseplayermsg().playerid());
    // If the full team data has already listed this player, the cid check prevents a second row.
    // The events and the joined text still go out.
    const bool known = std::any_of(_listTeamMate.begin(), _listTeamMate.end(),
                                   [id](const team_teammate& m) { return m.cid == id; });
    if (!known) {
        const team_teammate m = MemberFrom(tpm);
        _tempMate.push_back(m);
        _listTeamMate.push_back(m);
    }
    // Counted after the new row is in. If GetTeamNum gives 5, the join that brings the team to 5
    // makes the leader's client end the matching, while one that brings it to 4 does not.
    if (IsLeader() && isTeamMateState() && TeamPlayNum() >= GetTeamNum(TeamMuBiaoId)) CServicesTeam::SendTeamToMate(0);
    GetTeamModelShow();
    PostMatesChanged();
    Float(common::StringFormat::Format(Text("teaminfo", "jiarutip"), tpm.baseplayermsg().name()));
}

void Pad_TeamData::ResTeamLeaderChange(const Com::Message::S_TEAM_LEADER_CHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResTeamLeaderChange_S_TEAM_LEADER_CHANGE_Void__Delegate", this, &msg);
    SetRemote(msg.fighterid(), msg.teamid(), &msg.leadermsg());
    // Has to come before RebuildLeaderFirst, which would otherwise order the shown list by the
    // previous leader.
    _leaderFighterId = msg.fighterid();
    RebuildLeaderFirst();
    PostUi(PadTeamEvents::RefreshAllModel);
    PostMatesChanged();
    Float(common::StringFormat::Format(Text("teaminfo", "chengweiduizhang"), msg.leadermsg().playername()));
}

// A leaver found in the own team's list causes at most a text here, and the rows stay. A fighter
// of another team, or one not in the list, goes on to the removal by fighter id, the list events
// and the panels.
void Pad_TeamData::ResSomeBodyLeaveTeam(const Com::Message::S_SOME_BODY_LEAVE_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResSomeBodyLeaveTeam_S_SOME_BODY_LEAVE_TEAM_Void__Delegate", this, &msg);
    SetRemote(msg.fighterid(), 0, nullptr);
    const bool self = OwnFighterId && msg.fighterid() == OwnFighterId();
    if (msg.teamid() == TeamId) {
        for (const team_teammate& m : _listTeamMate) {
            if (m.FighterId != msg.fighterid()) continue;
            // The own team's removal comes with the leave-my-team message.
            if (!self && !IsLeader())
                Float(common::StringFormat::Format(Text("teaminfo", "likaiduiwu"), m.name));
            return;
        }
    }
    RemoveByFighter(_tempMate, msg.fighterid());
    RemoveByFighter(_listTeamMate, msg.fighterid());
    PostMatesChanged();
    if (!self) ShowNearbyPanelsAgain(false);
}

// The name comes from the message, so the text does not depend on the row still being there. Both
// lists must lose the row, since one left in _tempMate would return with the next rebuild.
void Pad_TeamData::ResSomeBodyLeaveMyTeam(const Com::Message::S_SOME_BODY_LEAVE_MY_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResSomeBodyLeaveMyTeam_S_SOME_BODY_LEAVE_MY_TEAM_Void__Delegate", this, &msg);
    Float(common::StringFormat::Format(Text("teaminfo", "likaimyduiwu"), msg.playername()));
    RemoveByFighter(_tempMate, msg.fighterid());
    RemoveByFighter(_listTeamMate, msg.fighterid());
    GetTeamModelShow();
    PostMatesChanged();
}

// Returns the data to the state of having no team. The fields are reset before PostMatesChanged,
// so listeners that read them see the empty team.
void Pad_TeamData::LeaveTeam(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__LeaveTeam_Int32_Void__Delegate", this, type);
    Float(Text("teaminfo", "teamtxt1"));
    TeamId = 0;
    _leaderFighterId.clear();
    TeamMuBiaoId = kDefaultSrc;
    TeamMuBiaoMinLv = TeamMuBiaoMaxLv = 0;
    _MateState = _TeamMateState = _FollowTeamLeaderState = _FollowState = 0;
    PlayerAtouMuBiaoId = kDefaultSrc;
    _tempMate.clear();
    _listTeamMate.clear();
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (tips->isRepeatDialogShowTips(kApplyTipType)) tips->ClearRepeatDialogShowTips(kApplyTipType);
    PostMatesChanged();
    if (ClearTeamChat) ClearTeamChat();
    // Only types 1 to 3 are passed on, unchanged: 2 makes the same call as OnClickEnterMap does
    // for target 1081, while 0 or 4 sends nothing.
    if (type >= 1 && type <= 3 && SendDailyMate) SendDailyMate(type);
}

// Replaces the whole list of teams. The message holds parallel lists, where one index gives a
// team's id, leader, target and level range.
void Pad_TeamData::ResGetAllTeam(const Com::Message::S_GET_ALL_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResGetAllTeam_S_GET_ALL_TEAM_Void__Delegate", this, &msg);
    _listMapAllTeamData.clear();
    SetMateState(msg.matestate());
    // Reading stops at the shortest list, so no index runs past an end. With 5 team ids but 4
    // leaders n is 4: the fifth team is left out and the warning is logged.
    const int n = std::min({msg.teamid_size(), msg.leadermsg_size(), msg.srcid_size(), msg.minlevel_size(),
                            msg.maxlevel_size()});
    if (n != msg.leadermsg_size() || n != msg.teamid_size() || n != msg.srcid_size() || n != msg.minlevel_size() ||
        n != msg.maxlevel_size())
        engine::LogWarningF("S_GET_ALL_TEAM with lists of unequal length; {} teams read", n);
    for (int i = 0; i < n; ++i) {
        const Com::Message::TeamLeaderMsg& l = msg.leadermsg(i);
        team_info t;
        t.tid = uint32_t(msg.teamid(i));
        t.PlayerId = l.playerid();
        t.lname = l.playername();
        t.curcnt = uint32_t(l.teamnum());
        t.llevel = uint32_t(l.level());
        t.lcarr = uint32_t(l.career());
        t.lsex = uint32_t(l.sex());
        t.IsCustom = l.playercustomheadshow() == 1;
        t.HeadID = l.wearheadshowid();
        t.FrameID = l.wearheadshowframid();
        t.ltpid = uint32_t(msg.srcid(i));
        t.lSrcMinlevel = msg.minlevel(i);
        t.lSrcMaxlevel = msg.maxlevel(i);
        _listMapAllTeamData.push_back(std::move(t));
    }
    PostUi(PadTeamEvents::RefreshTeamList);
}

// Each reply replaces the whole list of applicants. FighterId is not filled in, so an applicant
// can be found by cid but not by fighter id.
void Pad_TeamData::ResApplyTeamData(const Com::Message::S_GET_APPLY_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResApplyTeamData_S_GET_APPLY_LIST_Void__Delegate", this, &msg);
    _listApplyTeamMate.clear();
    for (const Com::Message::ApplyTeamPlayerMsg& p : msg.playermsg()) {
        team_teammate a;
        a.cid = uint32_t(p.playerid());
        a.carr = uint32_t(p.career());
        a.sex = uint32_t(p.sex());
        a.camp = uint32_t(p.camp());
        a.level = uint32_t(p.level());
        a.name = p.playername();
        a.online = p.state();
        a.combat = p.combat();
        a.havecustomhead = p.playercustomheadshow() == 1;
        a.headicon = p.wearheadshowid();
        a.headframe = p.wearheadshowframid();
        _listApplyTeamMate.push_back(std::move(a));
    }
    PostUi(PadTeamEvents::ResApplyList);
}

namespace {
// The cast matches the one made when the row was filled, as cid is unsigned and the messages carry
// signed ids. An id that is not listed, such as a repeated answer for one applicant, changes
// nothing.
void RemoveApplicant(std::vector<team_teammate>& list, int32_t id) {
    const auto it = std::find_if(list.begin(), list.end(), [id](const team_teammate& m) { return m.cid == uint32_t(id); });
    if (it != list.end()) list.erase(it);
}
}  // namespace

void Pad_TeamData::ClearApplyTeam(const Com::Message::S_CLEAR_APPLYLIST& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ClearApplyTeam_S_CLEAR_APPLYLIST_Void__Delegate", this, &msg);
    _listApplyTeamMate.clear();
    PostUi(PadTeamEvents::ResApplyList);
}

// Only takes the applicant off the application list; the row of a new member comes with
// ResSomeBodyJoinMyTeam.
void Pad_TeamData::AgreeApplyTeam(const Com::Message::S_AGREE_APPLY_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__AgreeApplyTeam_S_AGREE_APPLY_TEAM_Void__Delegate", this, &msg);
    RemoveApplicant(_listApplyTeamMate, msg.applyplayerid());
    PostUi(PadTeamEvents::ResApplyList);
}

// The role decides what a refusal means: the leader's list loses the applicant, while anyone else
// is shown a text.
void Pad_TeamData::RefuseApplyTeam(const Com::Message::S_REFUSE_APPLY_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__RefuseApplyTeam_S_REFUSE_APPLY_TEAM_Void__Delegate", this, &msg);
    if (IsLeader()) {
        RemoveApplicant(_listApplyTeamMate, msg.applyplayerid());
        PostUi(PadTeamEvents::ResApplyList);
    } else {
        Float(Text("textmsg", "text34"));
    }
}

void Pad_TeamData::UpdateSomeBodyApplyJoin(const Com::Message::S_SOME_BODY_APPLY_JOIN& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__UpdateSomeBodyApplyJoin_S_SOME_BODY_APPLY_JOIN_Void__Delegate", this, &msg);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (_checkBoxInvStatus || !tips || !tips->isRepeatDialogShowTips(kApplyTipType)) return;
    // Captured by value, because the buttons can be pressed after this call has returned and msg
    // may be gone.
    const int32_t applicant = msg.applyplayerid();
    tips->ShowRepeatDialogTip(
        kApplyTipType, common::StringFormat::Format(Text("teaminfo", "someBodyApplyJoin"), msg.playername()),
        [applicant] { CServicesTeam::SendAgreeApplyTeam(applicant); },
        [applicant] { CServicesTeam::SendRefuseApplyTeam(applicant); }, kTipSeconds, true, 5);
}

// During the three PVP battle types below an invitation is dropped: it is neither stored nor
// answered, so it cannot be shown after the battle either.
void Pad_TeamData::UpdateResInviteJoin(const Com::Message::S_SOME_BODY_INVITE_JOIN& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__UpdateResInviteJoin_S_SOME_BODY_INVITE_JOIN_Void__Delegate", this, &msg);
    const int32_t battle = PlayerBattleType ? PlayerBattleType() : 0;
    using BT = BattleType;
    if (battle == int32_t(BT::BATTLE_TYPE_PVP1V1) || battle == int32_t(BT::BATTLE_TYPE_PVP3V3) ||
        battle == int32_t(BT::BATTLE_TYPE_PVP3V3TRANS))
        return;
    // A copy, so ShowInviteTip can be called again after this message is gone. A newer invitation
    // takes its place.
    ResInviteJoin = std::make_shared<Com::Message::S_SOME_BODY_INVITE_JOIN>(msg);
    ShowInviteTip();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
}

// Works from the stored invitation and does nothing before one has come. Text keys are built from
// its numbers: a srcid of 1081 looks up team_srcid_1081, and a relation of 2 looks up relation2.
void Pad_TeamData::ShowInviteTip() {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ShowInviteTip_Void__Delegate", this);
    if (!ResInviteJoin) return;
    const Com::Message::S_SOME_BODY_INVITE_JOIN& inv = *ResInviteJoin;
    const std::string text = common::StringFormat::Format(
        Text("teaminfo", "invitetip1"), inv.playername(), Text("teaminfo", "team_srcid_" + std::to_string(inv.srcid())),
        Text("teaminfo", "relation" + std::to_string(inv.relation())));
    const int32_t inviter = inv.inviteplayerid();
    // With AutoTeamAsk on, the invitation is accepted at once and no tip appears.
    if (Pad_SystemSetData::Instance().AutoTeamAsk) {
        CServicesTeam::SendAgreeInviteTeam(inviter);
        return;
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // The cast gives null when the widget is missing or of another kind. No tip is shown then and
    // no answer is sent, but the invitation stays in ResInviteJoin.
    auto* tip = tips ? dynamic_cast<TeamTipCalls*>(tips->ToolTeamTip.get()) : nullptr;
    if (!tip || !tip->ShowTips()) return;
    tips->ShowMainGuiTeamTip(
        text, [inviter] { CServicesTeam::SendAgreeInviteTeam(inviter); },
        [inviter] { CServicesTeam::SendRefuseInviteTeam(inviter); }, kTipSeconds, true, 1);
}

// The ids are stored whether or not a tip follows. Only the leader is asked, while
// ApplyTeamLaderState is on, and only about the first id; the answer sent is 1 for yes and 0 for
// no.
void Pad_TeamData::ResApplyTeamLader(const Com::Message::S_APPLY_TEAMLEADER& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__ResApplyTeamLader_S_APPLY_TEAMLEADER_Void__Delegate", this, &msg);
    _applyTeamLaderPlayerID.assign(msg.playerid().begin(), msg.playerid().end());
    if (!IsLeader() || !ApplyTeamLaderState || _applyTeamLaderPlayerID.empty()) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    const int32_t first = _applyTeamLaderPlayerID.front();
    tips->ShowMainGuiTeamTip(
        common::StringFormat::Format(Text("textmsg", "text33"), GetApplyTeamLaderName(first)),
        [first] { CServicesTeam::SendAgreeTeamLeader(first, 1); },
        [first] { CServicesTeam::SendAgreeTeamLeader(first, 0); }, kTipSeconds, false, 2);
}

// The message serves as a bare signal, and its contents are not read. The team is created for the
// currently selected target, or for kDefaultSrc while no selector is set.
void Pad_TeamData::OnSynMateCreateTeam(const Com::Message::S_SYN_MATE_CREATE_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__OnSynMateCreateTeam_S_SYN_MATE_CREATE_TEAM_Void__Delegate", this, &msg);
    CServicesTeam::SendCreateTeam(CurrentSelectSrcId ? CurrentSelectSrcId() : kDefaultSrc, 1);
}

void Pad_TeamData::UpDataEmployRobot(const Com::Message::S_EMPLOY_ROBOT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__UpDataEmployRobot_S_EMPLOY_ROBOT_Void__Delegate", this, &msg);
    for (int32_t id : msg.employeeidlist()) {
        if (std::optional<team_teammate> robot = RobotMember(id)) {
            // Copied here and moved on the next line; the other order would put a moved-from row
            // into _tempMate.
            _tempMate.push_back(*robot);
            _listTeamMate.push_back(std::move(*robot));
        }
    }
    if (msg.employeeidlist_size() == 0) return;
    PostMatesChanged();
    PostUi(PadTeamEvents::RefreshRobotModel);
    HpShow();
}

void Pad_TeamData::RemoveEmploy(const Com::Message::S_EMPLOY_REMOVE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__RemoveEmploy_S_EMPLOY_REMOVE_Void__Delegate", this, &msg);
    for (int32_t id : msg.id()) {
        // A robot's row has its employee id shifted by _EmployeeOffIndex as cid. Comparing the
        // unshifted id could hit a real player's row instead.
        const uint32_t cid = uint32_t(id + _EmployeeOffIndex);
        const auto same = [cid](const team_teammate& m) { return m.cid == cid; };
        std::erase_if(_tempMate, same);
        std::erase_if(_listTeamMate, same);
    }
    if (msg.id_size() == 0) return;
    PostMatesChanged();
}

void Pad_TeamData::UpdataRobotFoTeam(const Com::Message::S_GET_ROBOT_FOR_TEAM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__UpdataRobotFoTeam_S_GET_ROBOT_FOR_TEAM_Void__Delegate", this, &msg);
}

void Pad_TeamData::UpDataTeamPlayerHp(const std::string& FighterID, int32_t hp, int32_t maxhp) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__UpDataTeamPlayerHp_String_Int32_Int32_Void__Delegate", this, &FighterID, hp,
                     maxhp);
    // Both copies: the shown list is rebuilt from the kept one when the leader changes, and an
    // hp written to the shown list alone would go back to its old value then.
    for (auto* list : {&_listTeamMate, &_tempMate})
        for (team_teammate& m : *list) {
            if (m.FighterId != FighterID) continue;
            m.hp = hp;
            // A maxhp of -1 leaves the maximum alone: with hp 500 and maxhp -1, a row at 800 of
            // 1000 becomes 500 of 1000. The event below still carries the -1, so its listeners
            // have to allow for it.
            if (maxhp != -1) m.maxHp = maxhp;
        }
    PostUi(kUpdateTeamHp, FighterID, hp, maxhp);
}

// Type 1 asks the player to start: agreeing runs OnClickEnterMap, declining sends 2. Type 2
// reports such a refusal, and other types are ignored.
void Pad_TeamData::UpdateAskStarTip(const Com::Message::S_REQ_START_INSTANCE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__UpdateAskStarTip_S_REQ_START_INSTANCE_Void__Delegate", this, &msg);
    if (msg.type() == 1) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(
                Text("teaminfo", "AskStarTip"), [] { Pad_TeamData::Instance().OnClickEnterMap(); },
                [] { CServicesTeam::SendReqStartInstance(2); }, false, false);
    } else if (msg.type() == 2) {
        Float(Text("teaminfo", "RefuseAskStar"));
    }
}

// The two daily targets go through SendDailyMate, and other targets open the instance found for
// them. Without a table row nothing is sent and no text appears, though the sound still plays.
void Pad_TeamData::OnClickEnterMap() {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__OnClickEnterMap_Void__Delegate", this);
    const int32_t target = TeamMuBiaoId;
    if (target == kHzjjSrc) {
        if (SendDailyMate) SendDailyMate(2);
    } else if (target == kRyjjSrc) {
        if (SendDailyMate) SendDailyMate(3);
    } else {
        const int32_t instance = GetInstanceidBySrc(target);
        const auto* t = LoadConfigManager::InstanceContainer;
        if (const T_base_instance* row = t ? t->dict.Get(std::to_string(instance)) : nullptr) {
            bool open = true;
            // An unset ActiveIsOpen counts as closed for these two types, so the player gets the
            // text and no request goes out. Other types need no activity.
            if (row->TYPE == kMaoXianDaoType) open = ActiveIsOpen && ActiveIsOpen(kMaoXianDaoActive);
            if (row->TYPE == kShiZiHuanJingType) open = ActiveIsOpen && ActiveIsOpen(kShiZiHuanJingActive);
            if (open)
                CServicesTeam::SendOpenInstance(instance);
            else
                Float(Text("teaminfo", "activeNoOpen"));
        }
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

void Pad_TeamData::OnEnterCopyMap(int32_t instanceid) {
    CORV_HOTFIX_HOOK(void, "__Pad_TeamData__OnEnterCopyMap_Int32_Void__Delegate", this, instanceid);
    const auto* t = LoadConfigManager::InstanceContainer;
    const T_base_instance* row = t ? t->dict.Get(std::to_string(instanceid)) : nullptr;
    // These are instance types; the 33 here is unrelated to the activity id 33 above. Entering an
    // instance of another type leaves following on.
    if (!row || (row->TYPE != 30 && row->TYPE != 33) || !isFollowState()) return;
    // Following ends on both sides at once: the server is told, and the local state changes
    // without waiting for a reply.
    CServicesTeam::SendFollowSelf(0);
    SetFollowState(0);
}
