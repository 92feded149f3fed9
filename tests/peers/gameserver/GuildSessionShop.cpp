/*
 * Install builds one ShopState from the fixed item table and registers five handlers that share
 * it. Each handler takes the state's lock before touching the counts and holds it until its
 * replies are sent, so SendPoints and Refresh rely on the caller's lock and must not take it
 * themselves: std::mutex is not recursive. An accepted exchange changes counts and stock, and
 * later points, log and refresh requests work on the result.
 */
#include "peers/gameserver/GuildSessionShop.h"

#include <map>
#include <memory>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/shop.pb.h"

namespace peers {

namespace {

// The demo exchange rows of the guild shops (assets/config t_base_exchange_shop.csv): shop id,
// shop type, daily limit, stock (0 with `infinite` for no stock count).
struct Item {
    int32_t shopId, type, limit, stock;
    bool infinite;
};
constexpr Item kItems[] = {{1, 1, 5, 0, true},      {3, 1, 2, 0, true},     {9001, 9, 3, 10, false},
                           {9002, 9, 1, 0, true},   {9003, 9, 1, 5, false}, {1001, 10, 3, 0, true}};

struct ShopState {
    std::mutex lock;
    std::map<int32_t, int32_t> bought;  // shop id to today's exchanges
    std::map<int32_t, int32_t> stock;   // shop id to what is left, for counted items
    int32_t points = 500, contributionRefreshes = 0, jieBiaoRefreshes = 0;
};

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

const Item* Find(int32_t shopId) {
    for (const Item& i : kItems)
        if (i.shopId == shopId) return &i;
    return nullptr;
}

// Lists only the type 9 items. The [] lookup creates a missing count at 0, which makes the item
// appear with 0 in later exchange logs of type 9.
void SendPoints(GameServerStandIn& s, ShopState& st) {
    Com::Message::S_GET_GUILD_SHOP_POINT reply;
    for (const Item& i : kItems) {
        if (i.type != 9) continue;
        Com::Message::GuildShopPointMsg* m = reply.add_guildshoppointmsglist();
        m->set_shopid(i.shopId);
        m->set_stocknum(i.infinite ? 0 : st.stock[i.shopId]);
        m->set_newnum(st.bought[i.shopId]);
    }
    reply.set_slpoint(st.points);
    s.SendMessage(GuildSessionShop::kShopPointReply, reply);
}

// A paid refresh: the shop's counts start again; the reply lists the shop's items.
template <class Reply>
void Refresh(GameServerStandIn& s, ShopState& st, int32_t type, int32_t& refreshes, int32_t replyId) {
    // refreshes refers to the caller's own counter in ShopState, so the two shops count separately
    // and the first refresh of each reports 1.
    ++refreshes;
    Reply reply;
    reply.set_res(0);
    for (const Item& i : kItems)
        if (i.type == type) {
            // Erasing the count, rather than setting it to 0, also drops the item from the next
            // exchange log.
            st.bought.erase(i.shopId);
            reply.add_shopid(i.shopId);
        }
    reply.set_refreshnum(refreshes);
    s.SendMessage(replyId, reply);
}

}  // namespace

void GuildSessionShop::Install(GameServerStandIn& server) {
    auto st = std::make_shared<ShopState>();
    // Only counted items get a stock row: 9001 with 10 and 9003 with 5.
    for (const Item& i : kItems)
        if (!i.infinite) st->stock[i.shopId] = i.stock;
    // Shop id 1 begins with one of its five exchanges used, so four remain until a refresh.
    st->bought[1] = 1;
    server.OnFrame(kShopPoint, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        SendPoints(s, *st);
    });
    server.OnFrame(kExchangeLog, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SHOP_GET_EXCHANGE_LOG req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_SHOP_GET_EXCHANGE_LOG reply;
        reply.set_type(req.type());
        for (const Item& i : kItems) {
            auto it = st->bought.find(i.shopId);
            if (i.type != req.type() || it == st->bought.end()) continue;
            Com::Message::IntIntMapMsg* m = reply.add_logmsg();
            m->set_key(i.shopId);
            m->set_value(it->second);
        }
        s.SendMessage(kExchangeLogReply, reply);
    });
    server.OnFrame(kExchange, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SHOP_EXCHANGE req;
        if (!Parse(req, f)) return;
        const Item* item = Find(req.shopid());
        std::lock_guard<std::mutex> g(st->lock);
        if (!item || req.num() <= 0) return;
        int32_t& bought = st->bought[item->shopId];
        // Daily limit and stock are both tested before anything is changed, so a refusal leaves
        // the numbers as they were. Item 9001 allows 3 a day from a stock of 10: a request for 2
        // leaves count 2 and stock 8, and another for 2 is refused because 4 exceeds 3.
        if (bought + req.num() > item->limit) return;
        if (!item->infinite) {
            int32_t& left = st->stock[item->shopId];
            if (left < req.num()) return;
            left -= req.num();
        }
        bought += req.num();
        Com::Message::S_SHOP_EXCHANGE reply;
        reply.set_shopid(item->shopId);
        reply.set_newnum(bought);
        s.SendMessage(kExchangeReply, reply);
        // A type 9 exchange changes what the points message shows, so a fresh one follows the
        // exchange reply.
        if (item->type == 9) SendPoints(s, *st);
    });
    server.OnFrame(kResetContribution, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        Refresh<Com::Message::S_RESET_SHOP_GUILDCONTRIBUTION>(s, *st, 1, st->contributionRefreshes,
                                                              kResetContributionReply);
    });
    server.OnFrame(kResetJieBiao, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        Refresh<Com::Message::S_RESET_SHOP_SHANGJIN>(s, *st, 10, st->jieBiaoRefreshes, kResetJieBiaoReply);
    });
}

}  // namespace peers
