#pragma once
// Handlers of the shop purchases replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <cstdint>
#include <functional>
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/shop.pb.h"

namespace NetSocket::Handler {

// What a purchase reply reaches above the shop layer; set at start-up.
struct ShopLinks {
    // The bag's answer to a returned purchase (item id, new count).
    static inline std::function<void(int32_t itemId, int32_t num)> ShopBought;
};

class SShopBuyLogHandler : public MessageHandlerOf<Com::Message::S_SHOP_BUY_LOG> { public: void action() override; };
class SShopBuyHandler : public MessageHandlerOf<Com::Message::S_SHOP_BUY> { public: void action() override; };
class SBuyMoneyHandler : public MessageHandlerOf<Com::Message::S_BUY_MONEY> { public: void action() override; };
class SBuyConstantHandler : public MessageHandlerOf<Com::Message::S_BUY_CONSTANT> { public: void action() override; };
class SShopExchangeHandler : public MessageHandlerOf<Com::Message::S_SHOP_EXCHANGE> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> ShopHandlerEntries();

}  // namespace NetSocket::Handler
