#include "features/team/TeamMatchHandlers.h"

#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SAgreeJoinInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAgreeJoinInstanceHandler__action_Void__Delegate", this);
}

void SOpenInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SOpenInstanceHandler__action_Void__Delegate", this);
}

void SReqStartInstanceHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SReqStartInstanceHandler__action_Void__Delegate", this);
}

void SMateMemberHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMateMemberHandler__action_Void__Delegate", this);
}

void SMateToTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SMateToTeamHandler__action_Void__Delegate", this);
}

void SGetAllTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetAllTeamHandler__action_Void__Delegate", this);
}

void SDisbandTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDisbandTeamHandler__action_Void__Delegate", this);
}

void SClearApplylistHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SClearApplylistHandler__action_Void__Delegate", this);
}

void SFollowSelfHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SFollowSelfHandler__action_Void__Delegate", this);
}

void STeamleaderPositionInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_STeamleaderPositionInfoHandler__action_Void__Delegate", this);
}

void SApplyTeamLeaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SApplyTeamLeaderHandler__action_Void__Delegate", this);
}

void SAgreeTeamLeaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SAgreeTeamLeaderHandler__action_Void__Delegate", this);
}

void SGetRobotForTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetRobotForTeamHandler__action_Void__Delegate", this);
}

void SEmployRobotHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEmployRobotHandler__action_Void__Delegate", this);
}

void SEmployRemoveHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SEmployRemoveHandler__action_Void__Delegate", this);
}

void SCallTeamLeaderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SCallTeamLeaderHandler__action_Void__Delegate", this);
}

void SSynMateCreateTeamHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynMateCreateTeamHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3206, "SAgreeJoinInstanceHandler", &MakeHandler<SAgreeJoinInstanceHandler>},
    {3208, "SOpenInstanceHandler", &MakeHandler<SOpenInstanceHandler>},
    {3345, "SReqStartInstanceHandler", &MakeHandler<SReqStartInstanceHandler>},
    {5241, "SMateMemberHandler", &MakeHandler<SMateMemberHandler>},
    {5243, "SMateToTeamHandler", &MakeHandler<SMateToTeamHandler>},
    {5247, "SGetAllTeamHandler", &MakeHandler<SGetAllTeamHandler>},
    {5249, "SDisbandTeamHandler", &MakeHandler<SDisbandTeamHandler>},
    {5251, "SClearApplylistHandler", &MakeHandler<SClearApplylistHandler>},
    {5253, "SFollowSelfHandler", &MakeHandler<SFollowSelfHandler>},
    {5255, "STeamleaderPositionInfoHandler", &MakeHandler<STeamleaderPositionInfoHandler>},
    {5257, "SApplyTeamLeaderHandler", &MakeHandler<SApplyTeamLeaderHandler>},
    {5259, "SAgreeTeamLeaderHandler", &MakeHandler<SAgreeTeamLeaderHandler>},
    {5263, "SGetRobotForTeamHandler", &MakeHandler<SGetRobotForTeamHandler>},
    {5265, "SEmployRobotHandler", &MakeHandler<SEmployRobotHandler>},
    {5272, "SEmployRemoveHandler", &MakeHandler<SEmployRemoveHandler>},
    {5274, "SCallTeamLeaderHandler", &MakeHandler<SCallTeamLeaderHandler>},
    {5275, "SSynMateCreateTeamHandler", &MakeHandler<SSynMateCreateTeamHandler>},
};

}  // namespace

std::span<const HandlerEntry> TeamMatchHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
