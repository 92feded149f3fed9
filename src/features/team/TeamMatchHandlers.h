#pragma once
// Server-message handlers of team matching, robots and team instances: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <functional>
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/team_match.pb.h"

namespace NetSocket::Handler {

class SAgreeJoinInstanceHandler : public MessageHandlerOf<Com::Message::S_AGREE_JOIN_INSTANCE> {
public:
    void action() override;
};

class SOpenInstanceHandler : public MessageHandlerOf<Com::Message::S_OPEN_INSTANCE> {
public:
    void action() override;
};

class SReqStartInstanceHandler : public MessageHandlerOf<Com::Message::S_REQ_START_INSTANCE> {
public:
    void action() override;
};

class SMateMemberHandler : public MessageHandlerOf<Com::Message::S_MATE_MEMBER> {
public:
    void action() override;
};

class SMateToTeamHandler : public MessageHandlerOf<Com::Message::S_MATE_TO_TEAM> {
public:
    void action() override;
};

class SGetAllTeamHandler : public MessageHandlerOf<Com::Message::S_GET_ALL_TEAM> {
public:
    void action() override;
};

class SDisbandTeamHandler : public MessageHandlerOf<Com::Message::S_DISBAND_TEAM> {
public:
    void action() override;
};

class SClearApplylistHandler : public MessageHandlerOf<Com::Message::S_CLEAR_APPLYLIST> {
public:
    void action() override;
};

class SFollowSelfHandler : public MessageHandlerOf<Com::Message::S_TEAM_FOLLOW> {
public:
    void action() override;
};

class STeamleaderPositionInfoHandler : public MessageHandlerOf<Com::Message::S_TEAMLEADER_POSITION_INFO> {
public:
    void action() override;
};

class SApplyTeamLeaderHandler : public MessageHandlerOf<Com::Message::S_APPLY_TEAMLEADER> {
public:
    void action() override;
};

class SAgreeTeamLeaderHandler : public MessageHandlerOf<Com::Message::S_AGREE_TEAMLEADER> {
public:
    void action() override;
};

class SGetRobotForTeamHandler : public MessageHandlerOf<Com::Message::S_GET_ROBOT_FOR_TEAM> {
public:
    void action() override;
};

class SEmployRobotHandler : public MessageHandlerOf<Com::Message::S_EMPLOY_ROBOT> {
public:
    void action() override;
};

class SEmployRemoveHandler : public MessageHandlerOf<Com::Message::S_EMPLOY_REMOVE> {
public:
    void action() override;
};

// The team mate's call to the couple instance: type 1 asks, in a marriage dialog, to open the
// marriage panel's instance tab; other types do nothing.
class SCallTeamLeaderHandler : public MessageHandlerOf<Com::Message::S_CALL_TEAMLEADER> {
public:
    void action() override;

private:
    // The dialog's confirm action, made once on first use.
    static const std::function<void()>& OpenInstanceTab();
};

class SSynMateCreateTeamHandler : public MessageHandlerOf<Com::Message::S_SYN_MATE_CREATE_TEAM> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> TeamMatchHandlerEntries();

}  // namespace NetSocket::Handler
