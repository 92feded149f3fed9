#pragma once
// Handlers of the corps battle replies and pushes. Each parses its message;
// the PvP data object applies it on the main thread.
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/corps_battle.pb.h"

// The corps battle's transfer needs the map's PK mode above, its rankings the instance's battle
// data (set at start-up; the feature layer's own tests link without them, the handler then does
// nothing).
struct CorpsBattleLinks {
    inline static std::function<void(const Com::Message::S_TRANSFER_CORPS_BATTLE&)> transferCorpsBattle;
    inline static std::function<void(const Com::Message::S_SYN_CORPS_RANK&)> synCorpsRank;
    inline static std::function<void(const Com::Message::S_REFRESH_CORPS_RANK&)> refreshCorpsRank;
};

namespace NetSocket::Handler {

class SEnterCorpsBattleHandler : public MessageHandlerOf<Com::Message::S_ENTER_CORPS_BATTLE> { public: void action() override; };
class STransferCorpsBattleHandler : public MessageHandlerOf<Com::Message::S_TRANSFER_CORPS_BATTLE> { public: void action() override; };
class SSynCorpsRankHandler : public MessageHandlerOf<Com::Message::S_SYN_CORPS_RANK> { public: void action() override; };
class SCorpsBattleInfoHandler : public MessageHandlerOf<Com::Message::S_CORPS_BATTLE_INFO> { public: void action() override; };
class SRefreshCorpsRankHandler : public MessageHandlerOf<Com::Message::S_REFRESH_CORPS_RANK> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> CorpsBattleHandlerEntries();

}  // namespace NetSocket::Handler
