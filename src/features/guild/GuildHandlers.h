/*
 * Declares the handler classes that receive the guild's messages. Each class derives from
 * MessageHandlerOf with one protobuf type as its argument, and that argument, not the class name,
 * decides which message it works on. The classes add no state of their own: action() is the single
 * entry point, and the message has to be reachable through the base class. GuildHandlerEntries()
 * exposes the family's id table, so adding a handler here means adding its table row as well.
 */
#pragma once
// Server-message handlers of the guild: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/guild.pb.h"

namespace NetSocket::Handler {

class SGetGuildInfoHandler : public MessageHandlerOf<Com::Message::S_GUILD_GET_INFO> {
public:
    // action() takes no argument and returns nothing, so a handler has no way to report failure to
    // its caller; override makes the compiler reject a signature that drifts from the base.
    void action() override;
};

class SGetGuildListHandler : public MessageHandlerOf<Com::Message::S_GUILD_GET_GUILD_LIST> {
public:
    void action() override;
};

class SGuildCreatHandler : public MessageHandlerOf<Com::Message::S_GUILD_CREATE> {
public:
    void action() override;
};

class SGuildJoinHandler : public MessageHandlerOf<Com::Message::S_GUILD_JOIN> {
public:
    void action() override;
};

// The message name is spelled MEMEBER in the generated protocol code, and the template argument
// has to match that spelling to compile.
class SGuildGetMemberHandler : public MessageHandlerOf<Com::Message::S_GUILD_GET_MEMEBER_LIST> {
public:
    void action() override;
};

class SGuildDealApplyHandler : public MessageHandlerOf<Com::Message::S_GUILD_DEAL_APP> {
public:
    void action() override;
};

// APP in the message names is what the class names call Apply.
class SGuildGetApplyListHandler : public MessageHandlerOf<Com::Message::S_GUILD_GET_APP_LIST> {
public:
    void action() override;
};

class SGuildChangePositionHandler : public MessageHandlerOf<Com::Message::S_GUILD_CHANGE_POSITION> {
public:
    void action() override;
};

// A change of leader has its own message type apart from S_GUILD_CHANGE_POSITION, so work that
// must follow both has two handlers to go into.
class SGuildChangeLeaderHandler : public MessageHandlerOf<Com::Message::S_GUILD_CHANGE_CHAIRMEN> {
public:
    void action() override;
};

class SGuildSetAutoJoinHandler : public MessageHandlerOf<Com::Message::S_GUILD_SET_AUTO_AGREE> {
public:
    void action() override;
};

class SGuildDeleteMemberHandler : public MessageHandlerOf<Com::Message::S_GUILD_DELETE_MEMBER> {
public:
    void action() override;
};

class SGuildQuitHandler : public MessageHandlerOf<Com::Message::S_GUILD_QUIT> {
public:
    void action() override;
};

class SUpdateNoticeHandler : public MessageHandlerOf<Com::Message::S_GUILD_UPDATE_NOTICE> {
public:
    void action() override;
};

class SDeleteGuildHandler : public MessageHandlerOf<Com::Message::S_GUILD_DELETE_GUILD> {
public:
    void action() override;
};

class SGuildImpeachmentHandler : public MessageHandlerOf<Com::Message::S_GUILD_IMPEACHMENT> {
public:
    void action() override;
};

class SGuildDonateHandler : public MessageHandlerOf<Com::Message::S_GUILD_DONATE> {
public:
    void action() override;
};

class SGuildUpLevelHandler : public MessageHandlerOf<Com::Message::S_GUILD_UPLEVEL> {
public:
    void action() override;
};

class SGuildGetSalaryHandler : public MessageHandlerOf<Com::Message::S_GUILD_RECEIVE_SALARY> {
public:
    void action() override;
};

class SGuildLogHandler : public MessageHandlerOf<Com::Message::S_GUILD_LOG> {
public:
    void action() override;
};

class SGuildSkillHandler : public MessageHandlerOf<Com::Message::S_GUILD_SKILL> {
public:
    void action() override;
};

class SGuildUpSkillLevelHandler : public MessageHandlerOf<Com::Message::S_GUILD_SKILL_UPLEVEL> {
public:
    void action() override;
};

// A handler like the others although its name has no Handler suffix, so a search by suffix misses
// it.
class SGuildDonationInfo : public MessageHandlerOf<Com::Message::S_ASK_GUILD_DONATE_INFO> {
public:
    void action() override;
};

class SGuildGetInviteListHandler : public MessageHandlerOf<Com::Message::S_GET_INVITE_LIST> {
public:
    void action() override;
};

class SGuildGetInviteToGuildHandler : public MessageHandlerOf<Com::Message::S_INVITE_TO_GUILD> {
public:
    void action() override;
};

// JIANZHU in this message and in the uplevel one is what the class names call Build.
class SGuildGetBuildInfoHandler : public MessageHandlerOf<Com::Message::S_GUILD_JIANZHU> {
public:
    void action() override;
};

class SGuildBuildUplevelHandler : public MessageHandlerOf<Com::Message::S_GUILD_JIANZHU_UPLEVEL> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> GuildHandlerEntries();

}  // namespace NetSocket::Handler
