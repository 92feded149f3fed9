#pragma once
// Handlers of the ladder arena and the arena and PvP shops replies and pushes. Each parses its message;
// the PvP data object applies it on the main thread.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/arena.pb.h"

namespace NetSocket::Handler {

class SGetPvpShopRefreshHandler : public MessageHandlerOf<Com::Message::S_RESET_SHOP_ARENA> { public: void action() override; };
class SGetMuityRefreshHandler : public MessageHandlerOf<Com::Message::S_RESET_SHOP_PVP> { public: void action() override; };
class SGetArenaAndPvpShopInfoHandler : public MessageHandlerOf<Com::Message::S_GET_ARENAANDPVP_SHOP_INFO> { public: void action() override; };
class SGetPvpPlayerInitHandler : public MessageHandlerOf<Com::Message::S_PLAYER_ARENA_INFO> { public: void action() override; };
class SGetPvpSetPetHandler : public MessageHandlerOf<Com::Message::S_PLAYER_ARENA_PET> { public: void action() override; };
class SGetPvpLogHandler : public MessageHandlerOf<Com::Message::S_PLAYER_ARENA_LOG> { public: void action() override; };
class SGetPvpDoneHandler : public MessageHandlerOf<Com::Message::S_PLAYER_ARENA_WIN_OR_LOSE> { public: void action() override; };
class SGetPvpPtAwdHandler : public MessageHandlerOf<Com::Message::S_PLAYER_ARENA_PTAWD> { public: void action() override; };
class SgetPvpRankHandler : public MessageHandlerOf<Com::Message::S_PLAYER_ARENA_RANK> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> ArenaHandlerEntries();

}  // namespace NetSocket::Handler
