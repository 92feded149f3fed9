/*
 * Plays a game server's trade market, face-to-face trade and auction bids towards a client:
 * Install seeds a few listings and hangs an answer on each request id. The scripts share two
 * objects that outlive Install because they hold them: the Record, which the caller also gets, and
 * the MarketState with the listings and the running trade, each under its own lock. A face-to-face
 * trade goes from create through put and lock to submit or cancel. Until submit only backpack ids
 * are collected, and submit alone changes the bag; market buys and sells leave it as it is.
 */
#include "peers/gameserver/MarketSession.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/trade.pb.h"
#include "protocol/proto/trade_market.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
using Com::Message::TradeMarketMsg;

constexpr int32_t kRewardItem = 6;
// Upper bound of the Size a list reply reports; the search reply has no such bound.
constexpr int32_t kPageRows = 20;

// False for a payload that does not parse. The callers then return without a reply, so a malformed
// request shows up in the record but is never answered.
template <class M>
bool ParseAs(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// Builds one market row, for listings (buyOrSell 0) and buying requests (1) alike. The total is
// what the caller gives; the price per piece is derived from it.
TradeMarketMsg Entry(int32_t tradeId, int64_t owner, int32_t itemId, int32_t num, int32_t total, int32_t buyOrSell) {
    TradeMarketMsg m;
    m.set_tradeid(tradeId);
    m.set_rewardtype(kRewardItem);
    m.set_totaldiamond(total);
    // Integer division rounded up, so the unit price times the count never falls below the total:
    // 3 pieces for 10 give (10 + 3 - 1) / 3 = 4. A count of 0 or less would divide by zero or turn
    // the sum around, so the total stands in for the unit price.
    m.set_diamond(num > 0 ? (total + num - 1) / num : total);
    m.set_num(num);
    m.set_buyorsell(buyOrSell);
    m.set_name(owner == LoginSession::kPlayerId ? "英雄" : "商人");
    auto* pb = m.mutable_pbmsg();
    pb->set_playerid(int32_t(owner));
    pb->set_itemid(itemId);
    pb->set_num(num);
    // Derived from the trade id so that rows with different trade ids get different backpack ids:
    // trade 77 gets 1077.
    pb->set_playerbackpackid(tradeId + 1000);
    return m;
}

// Lives as long as the scripts that captured it. Every field below is read and written under the
// lock once Install has put the scripts in place.
struct MarketState {
    std::mutex lock;
    std::map<int32_t, TradeMarketMsg> listed;  // the other sellers' listings by trade id
    std::map<int32_t, TradeMarketMsg> asked;   // the other players' buying requests by trade id
    // Shared by the player's own sales and own buying requests, so the two never get the same id.
    // It starts at 500, above the fixed ids used here (77 to 91).
    int32_t nextTrade = 500;
    int32_t profit = 0;
    // The face-to-face partner's name: the demo seller's, or the nearby player's who asked.
    std::string partner = "商人";
    // Set once and never cleared: the nearby player asks a single time per Install.
    bool nearbyAsked = false;
    // The backpack ids the player put into the running trade.
    std::set<int32_t> offered;
};

}  // namespace

// Only announces the request; the trade itself is created when the client accepts it or asks the
// seller itself.
void MarketSession::PushTradeRequest(GameServerStandIn& server) {
    Com::Message::S_TRADE_REQUEST req;
    req.mutable_baseplayermsg()->set_playerid(kSeller);
    req.mutable_baseplayermsg()->set_name("商人");
    server.SendMessage(kTradeRequest, req);
}

// Call it after the session that answers the base player pick, because that script is fetched here
// once and wrapped. The returned record is filled by the scripts from then on, so take its lock
// before reading the requests.
std::shared_ptr<MarketSession::Record> MarketSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto st = std::make_shared<MarketState>();
    // The map key must equal the trade id inside the row: the client sends back the id it saw in
    // the row, and buy looks it up by key.
    st->listed[kListedTrade] = Entry(kListedTrade, kSeller, kListedItem, kListedNum, kListedTotal, 0);
    st->listed[78] = Entry(78, kSeller, 1003, 1, 45, 0);
    st->listed[kGemTrade] = Entry(kGemTrade, kSeller, kGemItem, kGemNum, kGemTotal, 0);
    st->asked[kAskedTrade] = Entry(kAskedTrade, kSeller, kListedItem, kAskedNum, kAskedTotal, 1);
    // Every request of the families is recorded, then answered by `answer`.
    auto on = [&server, record](int32_t id, std::function<void(GameServerStandIn&, const Frame&)> answer) {
        // The installed script owns copies of the record and the answer; the server reference
        // serves only this registration.
        server.OnFrame(id, [record, answer = std::move(answer)](GameServerStandIn& s, const Frame& f) {
            {
                // The record's lock is released before the answer runs, so it is never held
                // together with the market state's lock.
                std::lock_guard<std::mutex> g(record->lock);
                record->requests.push_back({f.id, f.payload});
            }
            if (answer) answer(s, f);
        });
    };

    // A fixed pair of own rows, one sale and one buying request. Rows made later through sell or
    // the buying request are not added to it.
    on(kPlayerList, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_TRADE_MARKET_PLAYER_LIST reply;
        *reply.add_trademarketmsg() = Entry(90, LoginSession::kPlayerId, 1003, 1, 30, 0);
        *reply.add_trademarketmsg() = Entry(91, LoginSession::kPlayerId, 1001, 5, 25, 1);
        s.SendMessage(kPlayerListReply, reply);
    });
    on(kList, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_MARKET_LIST req;
        if (!ParseAs(req, f)) return;
        Com::Message::S_TRADE_MARKET_LIST reply;
        std::lock_guard<std::mutex> g(st->lock);
        // Type 0 reads the listings and type 1 the buying requests; any other type gets an empty
        // reply. Both arms name existing maps, so the loop walks the stored one without a copy, in
        // ascending trade id: 77, 78, 79 at the start.
        if (req.type() == 0 || req.type() == 1)
            for (const auto& [id, m] : req.type() == 0 ? st->listed : st->asked) *reply.add_trademarketmsg() = m;
        reply.set_size(reply.trademarketmsg_size() > kPageRows ? kPageRows : reply.trademarketmsg_size());
        reply.set_page(req.page());
        reply.set_type(req.type());
        s.SendMessage(kListReply, reply);
    });
    on(kBuy, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_MARKET_BUY req;
        if (!ParseAs(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        auto it = st->listed.find(req.tradeid());
        // An id that is unknown or already bought gets no reply, so a second buy of the same trade
        // stays unanswered.
        if (it == st->listed.end()) return;
        Com::Message::S_TRADE_MARKET_BUY reply;
        reply.set_tradeid(req.tradeid());
        // Has to be read before the erase, which invalidates the iterator.
        reply.set_itemid(it->second.pbmsg().itemid());
        st->listed.erase(it);
        s.SendMessage(kBuyReply, reply);
    });
    on(kSell, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_MARKET_SELL req;
        if (!ParseAs(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_TRADE_MARKET_SELL reply;
        // The item is the first stack of the demo bag whatever stack the request names. The
        // request's diamond is the total, so 5 pieces for 12 come back with a unit price of 3. The
        // row goes into the reply only, not into the listings, so list and search do not show it.
        TradeMarketMsg m = Entry(st->nextTrade++, LoginSession::kPlayerId, BagSession::kStacks[0].itemId, req.num(), req.diamond(), 0);
        m.set_password(req.password());
        *reply.mutable_trademarketmsg() = m;
        s.SendMessage(kSellReply, reply);
    });
    on(kAsBuyer, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_MARKET_AS_BUYER req;
        if (!ParseAs(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        // A new buying request is answered with the same message and id as a sale; the last
        // argument 1 of the row tells them apart.
        Com::Message::S_TRADE_MARKET_SELL reply;
        *reply.mutable_trademarketmsg() = Entry(st->nextTrade++, LoginSession::kPlayerId, req.itemid(), req.num(), req.price(), 1);
        s.SendMessage(kSellReply, reply);
    });
    // Echoes the id and type without looking the trade up, so the fixed own rows 90 and 91 can be
    // taken back as well as new ones.
    on(kGetBack, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_MARKET_GET_BACK req;
        if (!ParseAs(req, f)) return;
        Com::Message::S_TRADE_MARKET_GET_BACK reply;
        reply.set_tradeid(req.tradeid());
        reply.set_type(req.type());
        s.SendMessage(kGetBackReply, reply);
    });
    on(kReceiveDiamond, [st](GameServerStandIn& s, const Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        st->profit = 0;
        Com::Message::S_SYN_TRADE_MARKET_DIAMOND reply;
        reply.set_diamond(0);
        // The answer is the profit push itself, now at zero, rather than a reply id of its own.
        s.SendMessage(kProfit, reply);
    });
    on(kLog, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_TRADE_MARKET_LOG reply;
        auto* bought = reply.add_loglist();
        bought->set_createtime(1767225600000LL);
        bought->set_itemid(1001);
        bought->set_diamond(3);
        bought->set_totaldiamond(300);
        bought->set_operation(1);
        s.SendMessage(kLogReply, reply);
    });
    on(kSearch, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_MARKET_SEARCH req;
        if (!ParseAs(req, f)) return;
        Com::Message::S_TRADE_MARKET_SEARCH reply;
        std::lock_guard<std::mutex> g(st->lock);
        // Matches on the item id alone and only among the listings; the use type and type are
        // echoed, not applied as filters.
        for (const auto& [id, m] : st->listed)
            if (m.pbmsg().itemid() == req.itemid()) *reply.add_trademarketmsg() = m;
        reply.set_size(reply.trademarketmsg_size());
        reply.set_usetype(req.usetype());
        reply.set_type(req.type());
        s.SendMessage(kSearchReply, reply);
    });
    on(kAsBuyerDeal, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_MARKET_AS_BUYER_DEAL req;
        if (!ParseAs(req, f)) return;
        {
            std::lock_guard<std::mutex> g(st->lock);
            // erase returns how many rows went, so the lookup and the removal are one step: an
            // unknown request or a second deal for it ends here without a reply.
            if (st->asked.erase(req.tradeid()) == 0) return;
        }
        Com::Message::S_TRADE_MARKET_AS_BUYER_DEAL reply;
        reply.set_tradeid(req.tradeid());
        s.SendMessage(kAsBuyerDealReply, reply);
    });

    // The nearby player (the world's 路人甲, the seller's id) asks for a trade the first time the
    // main player picks him; the pick's own answer stays the one installed before.
    GameServerStandIn::Script pickBefore = server.ScriptOf(kSelectBasePlayer);
    // Registered directly and not through the helper above, so picks do not enter the record. The
    // earlier script runs first, which puts its answer ahead of the trade request and keeps it for
    // every other player too.
    server.OnFrame(kSelectBasePlayer, [pickBefore, st](GameServerStandIn& s, const Frame& f) {
        if (pickBefore) pickBefore(s, f);
        Com::Message::C_SELECT_BASE_PLAYER req;
        if (!ParseAs(req, f) || req.playerid() != kSeller) return;
        std::lock_guard<std::mutex> g(st->lock);
        if (st->nearbyAsked) return;
        // The flag and the partner's name change under one lock, and the name must be set before
        // the client can accept, since create reads it from there.
        st->nearbyAsked = true;
        st->partner = WorldSession::kPlayer.name;
        Com::Message::S_TRADE_REQUEST ask;
        ask.mutable_baseplayermsg()->set_playerid(kSeller);
        ask.mutable_baseplayermsg()->set_name(st->partner);
        s.SendMessage(kTradeRequest, ask);
    });

    // Face-to-face trade with the demo seller (or the nearby player who asked), played to its
    // end as a server would: the partner's acceptance opens the exchange for both, the partner
    // offers his own item at once and locks after the player; the confirm carries the exchange
    // out in the bag (the offered stacks go, the partner's item comes) before the end.
    const auto create = [st](GameServerStandIn& s) {
        // The create message goes first, because the partner's offer that follows belongs to the
        // trade it opens.
        Com::Message::S_TRADE_CREATE reply;
        auto* partner = reply.add_playerlist();
        partner->set_playerid(kSeller);
        {
            std::lock_guard<std::mutex> g(st->lock);
            partner->set_name(st->partner);
            // Drops ids left over from a trade that was neither submitted nor cancelled; otherwise
            // the next submit would take those stacks too.
            st->offered.clear();
        }
        auto* self = reply.add_playerlist();
        self->set_playerid(int32_t(LoginSession::kPlayerId));
        self->set_name("英雄");
        s.SendMessage(kTradeCreate, reply);
        Com::Message::S_TRADE_PUT_ITEM offer;
        offer.set_playerid(kSeller);
        auto* pb = offer.mutable_pbmsg();
        pb->set_playerbackpackid(kPartnerStack.backpackId);
        pb->set_playerid(kSeller);
        pb->set_itemid(kPartnerStack.itemId);
        pb->set_num(kPartnerStack.num);
        s.SendMessage(kTradePutItemReply, offer);
    };
    // Opens the trade without checking that a request is pending, under the partner name last
    // stored.
    on(kTradeAccept, [create](GameServerStandIn& s, const Frame&) { create(s); });
    // The player's own request to the partner: he accepts it at once.
    on(kTradeAsk, [create, st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_REQUEST req;
        if (!ParseAs(req, f) || req.targetplayerid() != kSeller) return;
        {
            std::lock_guard<std::mutex> g(st->lock);
            st->partner = WorldSession::kPlayer.name;
        }
        create(s);
    });
    on(kTradePutItem, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_PUT_ITEM req;
        if (!ParseAs(req, f)) return;
        // The stack as the role's bag holds it now; one the bag does not hold is not put in.
        const std::optional<BagSession::Stack> stack = BagSession::Find(s, req.playerbackpackid());
        if (!stack || stack->num < 1) return;
        Com::Message::S_TRADE_PUT_ITEM reply;
        reply.set_playerid(int32_t(LoginSession::kPlayerId));
        auto* pb = reply.mutable_pbmsg();
        pb->set_playerbackpackid(stack->backpackId);
        pb->set_playerid(int32_t(LoginSession::kPlayerId));
        pb->set_itemid(stack->itemId);
        pb->set_num(stack->num);
        {
            std::lock_guard<std::mutex> g(st->lock);
            // Only the id is kept, and the whole stack is offered. Putting the same stack in twice
            // leaves one entry, as this is a set.
            st->offered.insert(req.playerbackpackid());
        }
        s.SendMessage(kTradePutItemReply, reply);
    });
    on(kTradeGetItem, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TRADE_GET_ITEM req;
        if (!ParseAs(req, f)) return;
        Com::Message::S_TRADE_GET_ITEM reply;
        reply.set_playerid(int32_t(LoginSession::kPlayerId));
        reply.set_playerbackpackid(req.playerbackpackid());
        {
            std::lock_guard<std::mutex> g(st->lock);
            // Erasing an id that was not offered does nothing, and the reply is sent all the same.
            st->offered.erase(req.playerbackpackid());
        }
        s.SendMessage(kTradeGetItemReply, reply);
    });
    on(kTradeLock, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_TRADE_SYN_STATE mine;
        mine.set_playerid(int32_t(LoginSession::kPlayerId));
        mine.set_state(1);
        // The own side's state goes out before the partner's, so the client sees him lock second.
        s.SendMessage(kTradeSynState, mine);
        Com::Message::S_TRADE_SYN_STATE theirs;
        theirs.set_playerid(kSeller);
        theirs.set_state(1);
        s.SendMessage(kTradeSynState, theirs);
    });
    on(kTradeSubmit, [st](GameServerStandIn& s, const Frame&) {
        std::vector<int32_t> gone;
        {
            std::lock_guard<std::mutex> g(st->lock);
            // The ids are moved out under the lock and the bag is changed after its release.
            // Clearing them here keeps a later submit from removing the same stacks again.
            gone.assign(st->offered.begin(), st->offered.end());
            st->offered.clear();
        }
        // Both bag changes come before the finish message, so the bag already holds the result
        // when the client learns of the end.
        BagSession::Remove(s, gone);
        BagSession::ReceiveStack(s, kPartnerStack, 0);
        Com::Message::S_TRADE_FINISH reply;
        reply.set_rlt(0);
        s.SendMessage(kTradeFinish, reply);
    });
    on(kTradeCancel, [st](GameServerStandIn& s, const Frame&) {
        {
            std::lock_guard<std::mutex> g(st->lock);
            // Forgetting the ids is enough to undo the offers, because putting a stack in never
            // took it out of the bag.
            st->offered.clear();
        }
        Com::Message::S_TRADE_FINISH reply;
        reply.set_rlt(1);
        s.SendMessage(kTradeFinish, reply);
    });

    // Accepts any bid that parses and names the player as the bidder at his own price; no earlier
    // price is kept or compared.
    on(kAuctionBid, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_AUCTION_BID req;
        if (!ParseAs(req, f)) return;
        Com::Message::S_AUCTION_BID reply;
        reply.set_auctionid(req.auctionid());
        reply.set_price(req.price());
        reply.set_biderid(int32_t(LoginSession::kPlayerId));
        reply.set_bidername("英雄");
        s.SendMessage(kAuctionBidReply, reply);
    });
    return record;
}

}  // namespace peers
