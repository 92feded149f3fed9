#pragma once
// Handlers of the shop purchase replies and pushes. Each parses its message and hands it to its
// data object; the purchase log and the buy-gold reply, which reach panels above, live in the
// shop panels layer.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "items/BagItemPtr.h"

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/shop.pb.h"

namespace NetSocket::Handler {

// What the shop layer reads and calls above itself (the role, the bag, the player's purchase
// store, the shops of other features); the shop panels layer's InstallShopLinks sets them.
struct ShopLinks {
    // The bag's answer to a returned purchase (item id, new count).
    static inline std::function<void(int32_t itemId, int32_t num)> ShopBought;

    // The role values the mall reads; absent before the role exists.
    struct RoleValues {
        int32_t level = 0, viplvl = 0, camp = 0, career = 0, sex = 0, openServiceDays = 0;
        int64_t cid = 0;
        int32_t playerid = 0;
        std::string name;
        int64_t yb = 0, bndyb = 0, redyb = 0, gold = 0;
    };
    static inline std::function<std::optional<RoleValues>()> Role;
    static inline std::function<void(int32_t viplvl)> SetVipLevel;
    // The day's bought count of an item in a shop kind (1 the diamond shop, any other the bound one).
    static inline std::function<int32_t(int32_t tpid, int32_t isDiamond)> ItemLeftCanBuyCnt;
    // The bag's main pack, in its order.
    static inline std::function<std::vector<BagItemPtr>()> MainPack;
    // Ownership tests of the worn equipment, the warehouse, the owned fashions and the owned
    // mounts (the bag's own count is the UI layer's).
    static inline std::function<bool(int32_t itemId)> OwnEquip;
    static inline std::function<bool(int32_t itemId)> OwnWareHouse;
    static inline std::function<bool(int32_t itemId)> OwnFashion;
    static inline std::function<bool(int32_t itemId)> OwnMount;

    // Exchange-shop results by the row's type: 1 and 10 the guild shops, 4 the arena shop, 7 the
    // multiplayer shop, 6 the treasure-hunt shop, 11 the cross-server shop; 9 asks for the guild
    // shop points again.
    using ExchangeResult = std::function<void(const Com::Message::S_SHOP_EXCHANGE& msg)>;
    static inline ExchangeResult GuildExchange;
    static inline ExchangeResult ArenaExchange;
    static inline ExchangeResult MultiPvpExchange;
    static inline ExchangeResult TreasureExchange;
    static inline ExchangeResult CrossExchange;
    static inline std::function<void()> RequestGuildShopPoint;
};

class SShopBuyHandler : public MessageHandlerOf<Com::Message::S_SHOP_BUY> { public: void action() override; };
class SBuyConstantHandler : public MessageHandlerOf<Com::Message::S_BUY_CONSTANT> { public: void action() override; };
class SShopExchangeHandler : public MessageHandlerOf<Com::Message::S_SHOP_EXCHANGE> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table (7552 and 7556 are
// the shop panels layer's, ShopPanelHandlerEntries).
std::span<const HandlerEntry> ShopHandlerEntries();

}  // namespace NetSocket::Handler
