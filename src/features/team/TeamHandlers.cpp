/*
 * Carries each team message from the network layer to the shared Pad_TeamData object. The table
 * near the end ties a message id to a handler class and its factory, and a handler's action() then
 * passes the parsed message to the matching operation. Most handlers only forward, and do nothing
 * when there is no message. Joining, leaving and following hold some logic of their own, such as
 * requests to the server, a panel to hide or a question to the player.
 */
#include "features/team/TeamHandlers.h"

#include "common/GameTexts.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/FeatureTipCalls.h"

namespace NetSocket::Handler {

namespace {

void Float(std::string_view group, std::string_view key) {
    const std::string text = common::GameTexts::Language(group, key);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips && !text.empty())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
}

// The hp bars over the mates in view follow every change of who is a mate.
void TeamHpShow() {
    if (Pad_TeamData::SetTeamListHpShow) Pad_TeamData::SetTeamListHpShow();
}

}  // namespace

void SReqTeamDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqTeamDataHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResTeamData(*_msg);
}

void SCreateTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCreateTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResCreatTeam(*_msg);
}

// Shows a fixed text and reads nothing from the message, so it needs no check of _msg.
void SApplyJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SApplyJoinHandler__action_Void__Delegate", this);
    Float("teaminfo", "teamtxt20");
}

// The team data is reset first, so the camp war's step already finds the player without a team.
// That step is optional and is skipped while unset.
void SLeaveTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SLeaveTeamHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData::Instance().LeaveTeam(_msg->flag());
    if (CampWarAfterLeave) CampWarAfterLeave();
}

void SAgreeApplyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAgreeApplyTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().AgreeApplyTeam(*_msg);
}

void SRefuseApplyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefuseApplyTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().RefuseApplyTeam(*_msg);
}

// The own player has joined a team. Only the id is taken from the message; leader, members and
// target arrive with the reply to the request sent here.
void SJoinTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJoinTeamHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData& team = Pad_TeamData::Instance();
    team.TeamId = _msg->teamid();
    // A mate state that is still on ends with the join, just as it does when the player creates a
    // team.
    if (team.isMateState()) team.SetMateState(0);
    CServicesTeam::SendReqTeamData();
    // The team panel tip is told to hide. If it does not exist or is of another kind, the cast
    // gives null and the step is skipped.
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* panel = dynamic_cast<TipShowCalls*>(tips->ToolTeamPanelTip.get())) panel->Show(false);
    TeamHpShow();
}

// The hp bars are refreshed after the data has changed, because they depend on who is a mate now.
void SSomeBodyJoinTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyJoinTeamHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData::Instance().ResSomeBodyJoinTeam(*_msg);
    TeamHpShow();
}

void SSomeBodyLeaveTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyLeaveTeamHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData::Instance().ResSomeBodyLeaveTeam(*_msg);
    TeamHpShow();
}

// Nothing is applied for this message or for the login one below; beyond their hooks both actions
// are empty.
void STeamPlayerExitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamPlayerExitHandler__action_Void__Delegate", this);
}

void STeamPlayerLoginHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamPlayerLoginHandler__action_Void__Delegate", this);
}

void STeamLeaderChangeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamLeaderChangeHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResTeamLeaderChange(*_msg);
}

void SSomeBodyApplyJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyApplyJoinHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().UpdateSomeBodyApplyJoin(*_msg);
}

void SSomeBodyInviteJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyInviteJoinHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().UpdateResInviteJoin(*_msg);
}

void SGetApplyListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetApplyListHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResApplyTeamData(*_msg);
}

// Passes on only the player part of the message, which has the same type as a member entry in the
// full team data.
void SSomeBodyJoinMyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyJoinMyTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResSomeBodyJoinMyTeam(_msg->playermsg());
}

void SSomeBodyLeaveMyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyLeaveMyTeamHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResSomeBodyLeaveMyTeam(*_msg);
}

// The leader's client stores the state as it came. For a member, state 0 ends following at once
// without a question, and any other state asks whether to follow, unless the member is following
// already.
void SFollowTeamleaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFollowTeamleaderHandler__action_Void__Delegate", this);
    if (!_msg) return;
    Pad_TeamData& team = Pad_TeamData::Instance();
    if (team.IsLeader()) {
        team.SetFollowTeamLeaderState(_msg->state());
        return;
    }
    if (_msg->state() == 0) {
        CServicesTeam::SendFollowSelf(0);
        return;
    }
    if (team.isFollowState()) return;
    // Agreeing sends 1. The tip gets no callback for a refusal, so declining sends nothing and the
    // member simply does not follow.
    static const std::function<void()> agree = [] { CServicesTeam::SendFollowSelf(1); };
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowMainGuiTeamTip(common::GameTexts::Language("teaminfo", "teamtxt43"), agree, nullptr, 15, false, 3);
}

// Uses the same ResMuBiao as the full team data, so a matching step left over from creating a team
// can run from here too.
void SChangeTeamInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SChangeTeamInfoHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().ResMuBiao(_msg->srcid(), _msg->minlevel(), _msg->maxlevel());
}

namespace {

// One row for each handler: the message id, the class name as text and the factory. The three must
// agree, as a wrong id would hand a message to a handler that parses another type.
constexpr HandlerEntry kEntries[] = {
    {5202, "SReqTeamDataHandler", &MakeHandler<SReqTeamDataHandler>},
    {5204, "SCreateTeamHandler", &MakeHandler<SCreateTeamHandler>},
    {5206, "SApplyJoinHandler", &MakeHandler<SApplyJoinHandler>},
    {5208, "SLeaveTeamHandler", &MakeHandler<SLeaveTeamHandler>},
    {5210, "SAgreeApplyTeamHandler", &MakeHandler<SAgreeApplyTeamHandler>},
    {5212, "SRefuseApplyTeamHandler", &MakeHandler<SRefuseApplyTeamHandler>},
    {5214, "SJoinTeamHandler", &MakeHandler<SJoinTeamHandler>},
    {5215, "SSomeBodyJoinTeamHandler", &MakeHandler<SSomeBodyJoinTeamHandler>},
    {5216, "SSomeBodyLeaveTeamHandler", &MakeHandler<SSomeBodyLeaveTeamHandler>},
    {5218, "STeamPlayerExitHandler", &MakeHandler<STeamPlayerExitHandler>},
    {5219, "STeamPlayerLoginHandler", &MakeHandler<STeamPlayerLoginHandler>},
    {5220, "STeamLeaderChangeHandler", &MakeHandler<STeamLeaderChangeHandler>},
    {5223, "SSomeBodyApplyJoinHandler", &MakeHandler<SSomeBodyApplyJoinHandler>},
    {5224, "SSomeBodyInviteJoinHandler", &MakeHandler<SSomeBodyInviteJoinHandler>},
    {5226, "SGetApplyListHandler", &MakeHandler<SGetApplyListHandler>},
    {5227, "SSomeBodyJoinMyTeamHandler", &MakeHandler<SSomeBodyJoinMyTeamHandler>},
    {5228, "SSomeBodyLeaveMyTeamHandler", &MakeHandler<SSomeBodyLeaveMyTeamHandler>},
    {5237, "SFollowTeamleaderHandler", &MakeHandler<SFollowTeamleaderHandler>},
    {5239, "SChangeTeamInfoHandler", &MakeHandler<SChangeTeamInfoHandler>},
};

}  // namespace

// The span refers to the static table, so it stays valid for the whole run.
std::span<const HandlerEntry> TeamHandlerEntries() { return kEntries; }

namespace {
// Built during static initialisation, without any call from elsewhere. The table is constexpr and
// therefore ready before this object is constructed.
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
