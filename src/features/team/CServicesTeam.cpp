#include "features/team/CServicesTeam.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/team_match.pb.h"

void CServicesTeam::SendAgreeInstance(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAgreeInstance_Int32_Void__Delegate", nullptr, state);
    Com::Message::C_AGREE_JOIN_INSTANCE msg;
    msg.set_state(state);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendAgreeTeamLeader(int32_t playerID, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAgreeTeamLeader_Int32_Int32_Void__Delegate", nullptr, playerID, state);
    Com::Message::C_AGREE_TEAMLEADER msg;
    msg.set_playerid(playerID);
    msg.set_state(state);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendApplyTeamLeader() {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendApplyTeamLeader_Void__Delegate", nullptr);
    Com::Message::C_APPLY_TEAMLEADER msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendCallLead(int32_t type, int32_t num) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendCallLead_Int32_Int32_Void__Delegate", nullptr, type, num);
    Com::Message::C_CALL_TEAMLEADER msg;
    msg.set_type(type);
    msg.set_num(num);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendClearApplylist(int32_t teamId) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendClearApplylist_Int32_Void__Delegate", nullptr, teamId);
    Com::Message::C_CLEAR_APPLYLIST msg;
    msg.set_teamid(teamId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendDisbandTeam(int32_t teamID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendDisbandTeam_Int32_Void__Delegate", nullptr, teamID);
    Com::Message::C_DISBAND_TEAM msg;
    msg.set_teamid(teamID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendEmployRobotRemove(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendEmployRobotRemove_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_EMPLOY_REMOVE msg;
    msg.set_id(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendEmployRobot(const std::vector<int32_t>& playerIDList) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendEmployRobot_List_Void__Delegate", nullptr, playerIDList);
    Com::Message::C_EMPLOY_ROBOT msg;
    for (const auto& v : playerIDList) msg.add_playeridlist(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendGetAllTeam() {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendGetAllTeam_Void__Delegate", nullptr);
    Com::Message::C_GET_ALL_TEAM msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendGetRobotForTeam() {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendGetRobotForTeam_Void__Delegate", nullptr);
    Com::Message::C_GET_ROBOT_FOR_TEAM msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendTeamToMate(int32_t mateState) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendTeamToMate_Int32_Void__Delegate", nullptr, mateState);
    Com::Message::C_MATE_MEMBER msg;
    msg.set_matestate(mateState);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendMateToTeam(int32_t state, int32_t srcID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendMateToTeam_Int32_Int32_Void__Delegate", nullptr, state, srcID);
    Com::Message::C_MATE_TO_TEAM msg;
    msg.set_state(state);
    msg.set_srcid(srcID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendOpenInstance(int32_t instanceId) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendOpenInstance_Int32_Void__Delegate", nullptr, instanceId);
    Com::Message::C_OPEN_INSTANCE msg;
    msg.set_instanceid(instanceId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendReqStartInstance(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendReqStartInstance_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_REQ_START_INSTANCE msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendLeaaderInfo(int32_t mapID, int32_t posX, int32_t posY) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendLeaaderInfo_Int32_Int32_Int32_Void__Delegate", nullptr, mapID, posX, posY);
    Com::Message::C_TEAMLEADER_POSITION_INFO msg;
    msg.set_mapid(mapID);
    msg.set_posx(posX);
    msg.set_posy(posY);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendFollowSelf(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendFollowSelf_Int32_Void__Delegate", nullptr, state);
    Com::Message::C_TEAM_FOLLOW msg;
    msg.set_state(state);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
