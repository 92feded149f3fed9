#pragma once
// Requests of CServicesTeam: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <functional>
#include <vector>

class CServicesTeam {
public:
    static void SendAgreeInstance(int32_t state);
    static void SendAgreeTeamLeader(int32_t playerID, int32_t state);
    static void SendApplyTeamLeader();
    static void SendCallLead(int32_t type, int32_t num);
    static void SendClearApplylist(int32_t teamId);
    static void SendDisbandTeam(int32_t teamID);
    static void SendEmployRobotRemove(int32_t id);
    static void SendEmployRobot(const std::vector<int32_t>& playerIDList);
    static void SendGetAllTeam();
    static void SendGetRobotForTeam();
    static void SendTeamToMate(int32_t mateState);
    static void SendMateToTeam(int32_t srcid, int32_t state);
    static void SendOpenInstance(int32_t instanceId);
    static void SendReqStartInstance(int32_t type);
    // Sent empty after each position sync while leading: the server knows the position.
    static void SendLeaaderInfo();
    // Marks the main player as a follower (state 1) or not before the request leaves.
    static void SendFollowSelf(int32_t state);
    static void SendReqTeamData();
    static void SendCreateTeam(int32_t type, int32_t systemType);
    static void SendApplyJoinTeam(int32_t targetPlayerID);
    static void SendLeaveTeam(int32_t flag);
    static void SendAgreeApplyTeam(int32_t applyPlayerID);
    static void SendRefuseApplyTeam(int32_t applyPlayerID);
    static void SendInviteJoinTeam(int32_t inviteePlayerID);
    static void SendAutoAgreeInviteTeam(int32_t type);
    static void SendAutoAgreeJoinTeam(int32_t type);
    static void SendGetApplyList();
    static void SendAgreeInviteTeam(int32_t invitePlayerID);
    static void SendRefuseInviteTeam(int32_t invitePlayerID);
    static void SendRemoveTeamPlayer(int32_t targetPlayerID);
    static void SendChangeTeamLeader(int32_t targetPlayerID);
    static void SendRecruitTeamPlayer(const std::string& content);
    // A leader alone is told no one can follow, and the call is still sent.
    static void SendFollowTeamLeader(int32_t state);
    static void SendChangeTeamInfo(int32_t srcID, int32_t levelA, int32_t levelB);
    static void SendGetWarBanRankPlayer(int32_t warBandID);

    // Sets PlayController.IsFollower of the main player (player control).
    static inline std::function<void(bool)> SetIsFollower;
};
