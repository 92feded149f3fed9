#pragma once
// Server-message handlers of guild welfare and shop points: each parses its message on the receive thread; the
// feature data object applies it on the main thread.
#include <span>

#include "net/MessageHandler.h"
#include "protocol/proto/guild_welfare.pb.h"

namespace NetSocket::Handler {

class SGuildShopExchangeLogHandler : public MessageHandlerOf<Com::Message::S_SHOP_GET_EXCHANGE_LOG> {
public:
    void action() override;
};

class SGuildShowClanWelfare : public MessageHandlerOf<Com::Message::S_SHOW_GUILD_FULI> {
public:
    void action() override;
};

class SGuildGetClanWelfare : public MessageHandlerOf<Com::Message::S_GET_GUILD_FULI> {
public:
    void action() override;
};

class SGuildGetClanWelfareBox : public MessageHandlerOf<Com::Message::S_GET_GUILD_FULI_BOX> {
public:
    void action() override;
};

class SGetGuildShopPointHandler : public MessageHandlerOf<Com::Message::S_GET_GUILD_SHOP_POINT> {
public:
    void action() override;
};

class SGetGuildShopPointLogHandler : public MessageHandlerOf<Com::Message::S_GET_GUILD_SHOP_POINT_LOG> {
public:
    void action() override;
};

class SResetShopGuildContributionHandler : public MessageHandlerOf<Com::Message::S_RESET_SHOP_GUILDCONTRIBUTION> {
public:
    void action() override;
};

class SResetShopShangJinContributionHandler : public MessageHandlerOf<Com::Message::S_RESET_SHOP_SHANGJIN> {
public:
    void action() override;
};

// Registered under no id: it never runs unless a script registers it.
class SGuildQuestion : public MessageHandlerOf<Com::Message::S_GET_GUILD_QUESTION> {
public:
    void action() override;
};

// The registry entries of this family (id, handler class, factory).
std::span<const HandlerEntry> GuildWelfareHandlerEntries();

}  // namespace NetSocket::Handler
