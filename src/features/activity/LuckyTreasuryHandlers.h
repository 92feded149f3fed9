#pragma once
// Handlers of the lucky treasury, secret treasure and divination replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/lucky_treasury.pb.h"

namespace NetSocket::Handler {

class SGetLuckyTreasuryLogHandler : public MessageHandlerOf<Com::Message::S_GET_LUCKY_TREASURY_LOG> { public: void action() override; };
class SGetTreasuryStorageDataHandler : public MessageHandlerOf<Com::Message::S_GET_TREASURY_STORAGE_DATA> { public: void action() override; };
class SLuckyTreasuryLotteryHandler : public MessageHandlerOf<Com::Message::S_LUCKY_TREASURY_LOTTERY> { public: void action() override; };
class SReceiveStorageItemHandler : public MessageHandlerOf<Com::Message::S_RECEIVE_LT_STORAGE_ITEM> { public: void action() override; };
class STidyLtStorageHandler : public MessageHandlerOf<Com::Message::S_TIDY_LT_STORAGE> { public: void action() override; };
class SDivineGetAwdHandler : public MessageHandlerOf<Com::Message::S_GET_DIVINATION_AWD> { public: void action() override; };
class SGetPlayerSerectTreasureHandler : public MessageHandlerOf<Com::Message::S_GET_PLAYER_SECRET_TREASURE> { public: void action() override; };
class SGetPlayerTreasureAwdHandler : public MessageHandlerOf<Com::Message::S_GET_PLAYER_SECRET_TREASURE_AWD> { public: void action() override; };
class SGetUpdateTreasureHandler : public MessageHandlerOf<Com::Message::S_CHANGE_PLAYER_SECRET_TREASURE_FLAG> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> LuckyTreasuryHandlerEntries();

}  // namespace NetSocket::Handler
