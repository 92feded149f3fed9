#pragma once
// Server-message handlers of guild tasks, freight and help: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <functional>
#include <span>
#include <string>

#include "net/MessageHandler.h"
#include "protocol/proto/guild_task.pb.h"

namespace NetSocket::Handler {

// What the guild answers need of the world above (set at start-up).
struct GuildTasks {
    struct Links {
        // The player takes part in the experience transfer: its role data is marked (state 1,
        // the action), its walk stops without its arrival action, and the transfer to the
        // transfer place is asked for.
        std::function<void(int32_t chuanAction)> acceptExp;
        // The guild membership's calls up: the main player's guild line over its head (empty
        // text clears it), the guild channel's history emptied, and a chat line sent to the
        // server.
        std::function<void(const std::string& school, uint32_t clanId, int32_t opt, bool isCamp)> mainPlayerSchool;
        std::function<void()> clearClanChat;
        // Channel, text, isLink, whisper target, cost type, notice id, reach (the chat sender's order).
        std::function<void(int32_t, const std::string&, int32_t, int32_t, int32_t, int32_t, int32_t)> sendChat;
        // The main player's walking speed back from the escort cart's.
        std::function<void()> endEscortSpeed;
    };
    static Links& links();
};

class SGuildClanBossFloorHandler : public MessageHandlerOf<Com::Message::S_GET_SHENDIAN_FLOOR_INFO> {
public:
    void action() override;
};

class SShareGuildHandler : public MessageHandlerOf<Com::Message::S_SHARE_GUILD_TASK> {
public:
    void action() override;
};

class SSynShareGuildTaskHandler : public MessageHandlerOf<Com::Message::S_SYN_SHARE_GUILD_TASK> {
public:
    void action() override;
};

class SynSharePlayerNumHandler : public MessageHandlerOf<Com::Message::S_SYN_SHARE_PLAYER_NUM> {
public:
    void action() override;
};

class SSYNGuildTaskHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_TASK> {
public:
    void action() override;
};

class SYNGuildTaskStateHandler : public MessageHandlerOf<Com::Message::S_SYN_GUILD_TASK_STATE> {
public:
    void action() override;
};

class SGuildGetTaskHandler : public MessageHandlerOf<Com::Message::S_GUILD_TASK_GET_LIST> {
public:
    void action() override;
};

class SGuildTaskRefreshHandler : public MessageHandlerOf<Com::Message::S_GUILD_TASK_REFRESH> {
public:
    void action() override;
};

class SGuildGetMyCarrySelect : public MessageHandlerOf<Com::Message::S_GUILD_CARRY_SELECT> {
public:
    void action() override;
};

class SGuildSubmitOne : public MessageHandlerOf<Com::Message::S_GUILD_CARRY_SUBMIT_ONE> {
public:
    void action() override;
};

class SGuildGetHelpOtherCarrySelect : public MessageHandlerOf<Com::Message::S_GUILD_CARRY_GET_SELECT> {
public:
    void action() override;
};

class SGuildWaitHelp : public MessageHandlerOf<Com::Message::S_GUILD_CARRY_WANT_HELP> {
public:
    void action() override;
};

class SGuildSubmitAll : public MessageHandlerOf<Com::Message::S_GUILD_CARRY_SUBMIT_ALL> {
public:
    void action() override;
};

class SGuildActivityRollHandler : public MessageHandlerOf<Com::Message::S_GUILD_ACTIVITY_ROLL> {
public:
    void action() override;
};

class SGuildAcceptExpHandler : public MessageHandlerOf<Com::Message::S_GUILD_ACCEPT_EXP> {
public:
    void action() override;
};

class SGuildChuangongFinishHandler : public MessageHandlerOf<Com::Message::S_GUILD_CHUANGONG_FINISH> {
public:
    void action() override;
};

class SGuildAskHelpHandler : public MessageHandlerOf<Com::Message::S_ASK_GUILD_HELP> {
public:
    void action() override;
};

class SGuildHelpMemberHandler : public MessageHandlerOf<Com::Message::S_HELP_GUILD_MEMBER> {
public:
    void action() override;
};

class SGuildHelpListHandler : public MessageHandlerOf<Com::Message::S_SHOW_GUILD_HELP> {
public:
    void action() override;
};

class SGuildAskListHandler : public MessageHandlerOf<Com::Message::S_ASK_OWN_ASK_HELP> {
public:
    void action() override;
};

class SGuildTaskSubmitHandler : public MessageHandlerOf<Com::Message::S_GUILD_TASK_SUBMIT> {
public:
    void action() override;
};

// The guild bosses' hit points as key/value pairs; never registered, so the message goes unhandled.
class SGuildClanBossInfoHandler : public MessageHandlerOf<Com::Message::S_SHOW_GUILD_BOSS_INFO> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> GuildTaskHandlerEntries();

}  // namespace NetSocket::Handler
