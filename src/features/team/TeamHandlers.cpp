#include "features/team/TeamHandlers.h"

#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SReqTeamDataHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqTeamDataHandler__action_Void__Delegate", this);
}

void SCreateTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCreateTeamHandler__action_Void__Delegate", this);
}

void SApplyJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SApplyJoinHandler__action_Void__Delegate", this);
}

void SLeaveTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SLeaveTeamHandler__action_Void__Delegate", this);
}

void SAgreeApplyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAgreeApplyTeamHandler__action_Void__Delegate", this);
}

void SRefuseApplyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRefuseApplyTeamHandler__action_Void__Delegate", this);
}

void SJoinTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SJoinTeamHandler__action_Void__Delegate", this);
}

void SSomeBodyJoinTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyJoinTeamHandler__action_Void__Delegate", this);
}

void SSomeBodyLeaveTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyLeaveTeamHandler__action_Void__Delegate", this);
}

void STeamPlayerExitHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamPlayerExitHandler__action_Void__Delegate", this);
}

void STeamPlayerLoginHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamPlayerLoginHandler__action_Void__Delegate", this);
}

void STeamLeaderChangeHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamLeaderChangeHandler__action_Void__Delegate", this);
}

void SSomeBodyApplyJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyApplyJoinHandler__action_Void__Delegate", this);
}

void SSomeBodyInviteJoinHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyInviteJoinHandler__action_Void__Delegate", this);
    if (_msg) Pad_TeamData::Instance().UpdateResInviteJoin(*_msg);
}

void SGetApplyListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetApplyListHandler__action_Void__Delegate", this);
}

void SSomeBodyJoinMyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyJoinMyTeamHandler__action_Void__Delegate", this);
}

void SSomeBodyLeaveMyTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSomeBodyLeaveMyTeamHandler__action_Void__Delegate", this);
}

void SFollowTeamleaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFollowTeamleaderHandler__action_Void__Delegate", this);
}

void SChangeTeamInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SChangeTeamInfoHandler__action_Void__Delegate", this);
}

namespace {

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

std::span<const HandlerEntry> TeamHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
