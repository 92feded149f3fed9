/*
 * Turns each team action into one protobuf message and hands it to the network client; nothing is
 * returned, so a caller can't learn the outcome from these calls. The methods are static and share
 * one shape: the hotfix hook with the raw arguments, then a local message filled from them, then
 * the send. Three do more than copy arguments: one marks the main player as a follower or not, one
 * may show a tip, and one puts a level range in order. The type registered at the end opens four
 * of the senders to scripts by name.
 */
#include "features/team/CServicesTeam.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "features/team/Pad_TeamData.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "net/NetworkManager.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/team.pb.h"
#include "protocol/proto/team_match.pb.h"

void CServicesTeam::SendAgreeInstance(int32_t state) {
    // The key spells out class, method, parameter types and return type, and nullptr stands where
    // an instance method passes this. Here and in the other senders the hook comes before the
    // message is built, so it sees the arguments before anything has been sent. A changed
    // signature needs its key kept in step.
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAgreeInstance_Int32_Void__Delegate", nullptr, state);
    Com::Message::C_AGREE_JOIN_INSTANCE msg;
    msg.set_state(state);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Both parameters are int32_t, so swapped arguments compile without a warning: the player comes
// first, the state second.
void CServicesTeam::SendAgreeTeamLeader(int32_t playerID, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAgreeTeamLeader_Int32_Int32_Void__Delegate", nullptr, playerID, state);
    Com::Message::C_AGREE_TEAMLEADER msg;
    msg.set_playerid(playerID);
    msg.set_state(state);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message type alone is the request: no field is set, so there is nothing for a caller to get
// wrong except the moment of the call.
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

// The team is named explicitly here, while SendGetApplyList sends an empty message and names none.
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

// Takes a single id per message, so removing several robots means several calls; SendEmployRobot
// packs a whole list into one message.
void CServicesTeam::SendEmployRobotRemove(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendEmployRobotRemove_Int32_Void__Delegate", nullptr, id);
    Com::Message::C_EMPLOY_REMOVE msg;
    msg.set_id(id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendEmployRobot(const std::vector<int32_t>& playerIDList) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendEmployRobot_List_Void__Delegate", nullptr, playerIDList);
    Com::Message::C_EMPLOY_ROBOT msg;
    // Ids go into the repeated field in list order, and duplicates are kept. An empty list skips
    // the loop, and the message is still sent without ids.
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

void CServicesTeam::SendMateToTeam(int32_t srcid, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendMateToTeam_Int32_Int32_Void__Delegate", nullptr, srcid, state);
    Com::Message::C_MATE_TO_TEAM msg;
    // The setters run in the reverse of the parameter order. That is harmless, because protobuf
    // fields are identified by number and not by the order in which they were set; for callers
    // srcid still comes first.
    msg.set_state(state);
    msg.set_srcid(srcid);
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

void CServicesTeam::SendLeaaderInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendLeaaderInfo_Void__Delegate", nullptr);
    Com::Message::C_TEAMLEADER_POSITION_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendFollowSelf(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendFollowSelf_Int32_Void__Delegate", nullptr, state);
    // An unset std::function throws when called, hence the test; without the callback only the
    // request goes out. State 1 marks the player as a follower, and any other value, such as 0,
    // clears the mark. This happens locally at once, without waiting for an answer.
    if (SetIsFollower) SetIsFollower(state == 1);
    Com::Message::C_TEAM_FOLLOW msg;
    msg.set_state(state);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendReqTeamData() {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendReqTeamData_Void__Delegate", nullptr);
    Com::Message::C_REQ_TEAM_DATA msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The main screen's create button passes Pad_TeamData::kDefaultSrc and 0 here, after checking that
// the player has no team; this method makes no such check itself.
void CServicesTeam::SendCreateTeam(int32_t type, int32_t systemType) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendCreateTeam_Int32_Int32_Void__Delegate", nullptr, type, systemType);
    Com::Message::C_CREATE_TEAM msg;
    msg.set_type(type);
    msg.set_systemtype(systemType);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendApplyJoinTeam(int32_t targetPlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendApplyJoinTeam_Int32_Void__Delegate", nullptr, targetPlayerID);
    Com::Message::C_APPLY_JOIN_TEAM msg;
    msg.set_targetplayerid(targetPlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sends at once and asks nothing. The main screen puts its own confirm dialog in front and passes
// flag 0 from the dialog's confirm action.
void CServicesTeam::SendLeaveTeam(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendLeaveTeam_Int32_Void__Delegate", nullptr, flag);
    Com::Message::C_LEAVE_TEAM msg;
    msg.set_flag(flag);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendAgreeApplyTeam(int32_t applyPlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAgreeApplyTeam_Int32_Void__Delegate", nullptr, applyPlayerID);
    Com::Message::C_AGREE_APPLY_TEAM msg;
    msg.set_applyplayerid(applyPlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Refusing is a message type of its own, not SendAgreeApplyTeam with another state, so the choice
// between the two lies in which method is called. Invitations are split in the same way.
void CServicesTeam::SendRefuseApplyTeam(int32_t applyPlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendRefuseApplyTeam_Int32_Void__Delegate", nullptr, applyPlayerID);
    Com::Message::C_REFUSE_APPLY_TEAM msg;
    msg.set_applyplayerid(applyPlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendInviteJoinTeam(int32_t inviteePlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendInviteJoinTeam_Int32_Void__Delegate", nullptr, inviteePlayerID);
    Com::Message::C_INVITE_JOIN_TEAM msg;
    msg.set_inviteeplayerid(inviteePlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendAutoAgreeInviteTeam(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAutoAgreeInviteTeam_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_AUTO_AGREE_INVITE_TEAM msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Differs from SendAutoAgreeInviteTeam only in the message type, which is easy to mix up. This one
// is not in the script table at the end.
void CServicesTeam::SendAutoAgreeJoinTeam(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAutoAgreeJoinTeam_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_AUTO_AGREE_JOIN_TEAM msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendGetApplyList() {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendGetApplyList_Void__Delegate", nullptr);
    Com::Message::C_GET_APPLY_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The id is that of the player who sent the invitation, whereas SendInviteJoinTeam carries the id
// of the player being invited.
void CServicesTeam::SendAgreeInviteTeam(int32_t invitePlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendAgreeInviteTeam_Int32_Void__Delegate", nullptr, invitePlayerID);
    Com::Message::C_AGREE_INVITE_TEAM msg;
    msg.set_inviteplayerid(invitePlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendRefuseInviteTeam(int32_t invitePlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendRefuseInviteTeam_Int32_Void__Delegate", nullptr, invitePlayerID);
    Com::Message::C_REFUSE_INVITE_TEAM msg;
    msg.set_inviteplayerid(invitePlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendRemoveTeamPlayer(int32_t targetPlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendRemoveTeamPlayer_Int32_Void__Delegate", nullptr, targetPlayerID);
    Com::Message::C_REMOVE_TEAM_PLAYER msg;
    msg.set_targetplayerid(targetPlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendChangeTeamLeader(int32_t targetPlayerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendChangeTeamLeader_Int32_Void__Delegate", nullptr, targetPlayerID);
    Com::Message::C_CHANGE_TEAM_LEADER msg;
    msg.set_targetplayerid(targetPlayerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The text is put into the message as it stands: it is neither trimmed nor measured here, and an
// empty string is sent too.
void CServicesTeam::SendRecruitTeamPlayer(const std::string& content) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendRecruitTeamPlayer_String_Void__Delegate", nullptr, content);
    Com::Message::C_RECRUIT_TEAM_PLAYER msg;
    msg.set_content(content);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendFollowTeamLeader(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendFollowTeamLeader_Int32_Void__Delegate", nullptr, state);
    // The team size is tested first and wins over the state: with one player the key is
    // "nocallfollow" even for state 0. With three players, state 1 gives "callfollow" and state 0
    // gives a null key, so cancelling the call shows no tip.
    const char* key = Pad_TeamData::Instance().TeamPlayNum() < 2 ? "nocallfollow" : state == 1 ? "callfollow" : nullptr;
    if (key) {
        const std::string text = common::GameTexts::Language("teaminfo", key);
        UIToolTipManager* tips = UIToolTipManager::Instance();
        // A missing tip manager or an empty text only drops the tip. Neither returns early, so the
        // request below does not depend on the user interface.
        if (tips && !text.empty())
            tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
    }
    Com::Message::C_FOLLOW_TEAMLEADER msg;
    msg.set_state(state);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendChangeTeamInfo(int32_t srcID, int32_t levelA, int32_t levelB) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendChangeTeamInfo_Int32_Int32_Int32_Void__Delegate", nullptr, srcID, levelA, levelB);
    Com::Message::C_CHANGE_TEAM_INFO msg;
    msg.set_srcid(srcID);
    // The two levels may come in either order: 60 and 40 are sent as minimum 40 and maximum 60.
    // Equal levels give a range of one level.
    msg.set_minlevel(std::min(levelA, levelB));
    msg.set_maxlevel(std::max(levelA, levelB));
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesTeam::SendGetWarBanRankPlayer(int32_t warBandID) {
    CORV_HOTFIX_HOOK(void, "__CServicesTeam__SendGetWarBanRankPlayer_Int32_Void__Delegate", nullptr, warBandID);
    Com::Message::C_GET_WAR_BAND_RANK_PLAYER msg;
    msg.set_warbandid(warBandID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// Only the downloaded scripts send the team requests no page of the client sends (auto-agree to
// invitations, the apply list, recruiting, a robot for the team): they get the static-call door of
// a type of the senders' name.
class CServicesTeamDoor : public engine::Object {};
}  // namespace

// Registers the door under the string "CServicesTeam", not under its C++ name. CServicesTeam
// itself does not derive from engine::Object, so the empty door class supplies the object type
// that the table needs. The strings are separate from the function pointers, so renaming a C++
// method must leave its string alone or scripts lose the name. A sender absent from this table is
// not offered through this door.
CORV_TYPE_NAMED(CServicesTeamDoor, engine::Object, "CServicesTeam",
                engine::StaticMethod("SendAutoAgreeInviteTeam", &CServicesTeam::SendAutoAgreeInviteTeam),
                engine::StaticMethod("SendGetApplyList", &CServicesTeam::SendGetApplyList),
                engine::StaticMethod("SendRecruitTeamPlayer", &CServicesTeam::SendRecruitTeamPlayer),
                engine::StaticMethod("SendGetRobotForTeam", &CServicesTeam::SendGetRobotForTeam));
