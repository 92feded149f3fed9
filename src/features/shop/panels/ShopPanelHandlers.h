#pragma once
// The shop replies whose action reaches panels above the shop data: the day's purchase log (the
// role's per-day store, the PvP shop, the growth panels and the death tip) and the buy-gold
// answer (the buy-gold tip).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/shop.pb.h"

class PlayerFunData;

namespace NetSocket::Handler {

class SShopBuyLogHandler : public MessageHandlerOf<Com::Message::S_SHOP_BUY_LOG> {
public:
    void action() override;
    // Replaces the per-day store of fun from msg; posts the mall's refresh for each change.
    static void ApplyBuyLog(PlayerFunData& fun, const Com::Message::S_SHOP_BUY_LOG& msg);
    // The other panels that show what the day's purchases allow refresh.
    void RefreshOtherPad();
};
class SBuyMoneyHandler : public MessageHandlerOf<Com::Message::S_BUY_MONEY> { public: void action() override; };

// The registry entries of these handlers, for the compiled id-to-handler table.
std::span<const HandlerEntry> ShopPanelHandlerEntries();

}  // namespace NetSocket::Handler
