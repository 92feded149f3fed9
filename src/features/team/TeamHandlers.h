#pragma once
// Server-message handlers of the team: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <functional>
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/team.pb.h"

namespace NetSocket::Handler {

class SReqTeamDataHandler : public MessageHandlerOf<Com::Message::S_REQ_TEAM_DATA> {
public:
    void action() override;
};

class SCreateTeamHandler : public MessageHandlerOf<Com::Message::S_CREATE_TEAM> {
public:
    void action() override;
};

class SApplyJoinHandler : public MessageHandlerOf<Com::Message::S_APPLY_JOIN_TEAM> {
public:
    void action() override;
};

class SLeaveTeamHandler : public MessageHandlerOf<Com::Message::S_LEAVE_TEAM> {
public:
    void action() override;
    // The camp war's step after leaving: to war when its data holds a team, then its team
    // state cleared (camp war).
    static inline std::function<void()> CampWarAfterLeave;
};

class SAgreeApplyTeamHandler : public MessageHandlerOf<Com::Message::S_AGREE_APPLY_TEAM> {
public:
    void action() override;
};

class SRefuseApplyTeamHandler : public MessageHandlerOf<Com::Message::S_REFUSE_APPLY_TEAM> {
public:
    void action() override;
};

class SJoinTeamHandler : public MessageHandlerOf<Com::Message::S_JOIN_TEAM> {
public:
    void action() override;
};

class SSomeBodyJoinTeamHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_JOIN_TEAM> {
public:
    void action() override;
};

class SSomeBodyLeaveTeamHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_LEAVE_TEAM> {
public:
    void action() override;
};

class STeamPlayerExitHandler : public MessageHandlerOf<Com::Message::S_TEAM_PLAYER_EXIT> {
public:
    void action() override;
};

class STeamPlayerLoginHandler : public MessageHandlerOf<Com::Message::S_TEAM_PLAYER_LOGIN> {
public:
    void action() override;
};

class STeamLeaderChangeHandler : public MessageHandlerOf<Com::Message::S_TEAM_LEADER_CHANGE> {
public:
    void action() override;
};

class SSomeBodyApplyJoinHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_APPLY_JOIN> {
public:
    void action() override;
};

class SSomeBodyInviteJoinHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_INVITE_JOIN> {
public:
    void action() override;
};

class SGetApplyListHandler : public MessageHandlerOf<Com::Message::S_GET_APPLY_LIST> {
public:
    void action() override;
};

class SSomeBodyJoinMyTeamHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_JOIN_MY_TEAM> {
public:
    void action() override;
};

class SSomeBodyLeaveMyTeamHandler : public MessageHandlerOf<Com::Message::S_SOME_BODY_LEAVE_MY_TEAM> {
public:
    void action() override;
};

class SFollowTeamleaderHandler : public MessageHandlerOf<Com::Message::S_FOLLOW_TEAMLEADER> {
public:
    void action() override;
};

class SChangeTeamInfoHandler : public MessageHandlerOf<Com::Message::S_CHANGE_TEAM_INFO> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> TeamHandlerEntries();

}  // namespace NetSocket::Handler
