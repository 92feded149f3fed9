#include "peers/gameserver/ShopSession.h"

#include <algorithm>
#include <string>
#include <utility>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/vip.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// Money codes of a purchase and the role's property keys of the two diamonds and of gold.
constexpr int32_t kBindYb = 14, kYb = 15, kGold = 1;

// The demo shop rows a purchase may name, one per money the row is sold for: their item, money
// and unit price, the day's limit (0: none) and the pieces the server has to sell that day (-1:
// no end; a row sold for two moneys shares its pieces).
struct Row {
    int32_t shopId, itemId, money, price, limit, stock = -1;
};
constexpr Row kRows[] = {{1, 1001, kYb, 10, 0},         {101, 1001, kBindYb, 20, 5}, {102, 1003, kYb, 80, 0},
                        {107, 1003, kBindYb, 50, 3},   {108, 533306, kYb, 10, 0},   {104, 1002, kYb, 60, 0},
                        {106, 1001, kGold, 5000, 10}, {109, 1003, kGold, 12000, 2}, {120, 145010, kBindYb, 20, 0, ShopSession::kReviveStock},
                        {120, 145010, kYb, 20, 0, ShopSession::kReviveStock}};
// The exchange rows of the NPC (type 8) and cross-server (type 11) shops and their limits.
struct ExchangeRow {
    int32_t shopId, type, limit;
};
constexpr ExchangeRow kExchangeRows[] = {{2001, 8, 3}, {2002, 8, 1}, {2101, 11, 2}};
// Gold purchases a day by VIP level (the demo money-buy rows); a level without rows buys none.
const std::map<int32_t, int32_t> kGoldBuysPerDay{{0, 3}, {1, 5}};
// VIP boxes: level -> price in diamonds.
const std::map<int32_t, int32_t> kVipBoxes{{1, 10}, {2, 20}};

// The shop's own books; the role's money is the bag record's (BagSession::Held), which every
// session that pays or charges shares.
struct State {
    std::mutex lock;
    std::map<int32_t, int32_t> boundLog, diamondLog, exchanged;
    std::map<int32_t, int32_t> sold;  // shop row -> pieces sold today
    std::vector<int32_t> vipBoxes;
    int32_t goldBought = 0;
};

// The session's state by server: a payment credited elsewhere adds to its diamonds.
std::mutex gStatesLock;
std::map<const GameServerStandIn*, std::shared_ptr<State>> gStates;

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The frame goes to the script installed before for the ids `mine` leaves alone.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

// The diamonds, and the gold when a purchase took some.
void SendMoney(GameServerStandIn& s, bool withGold = false) {
    std::shared_ptr<BagSession::Held> held = BagSession::Of(s);
    std::lock_guard<std::mutex> g(held->lock);
    Com::Message::S_SYN_PROPERTY property;
    if (withGold) {
        auto* gold = property.add_mapmsg();
        gold->set_key(kGold);
        gold->set_intvalue(int32_t(held->gold));
    }
    auto* bound = property.add_mapmsg();
    bound->set_key(kBindYb);
    bound->set_intvalue(int32_t(held->bound));
    auto* yb = property.add_mapmsg();
    yb->set_key(kYb);
    yb->set_intvalue(int32_t(held->diamonds));
    s.SendMessage(ShopSession::kSynProperty, property);
}

void AddPairs(google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>* to, const std::map<int32_t, int32_t>& from) {
    for (const auto& [k, v] : from) {
        auto* e = to->Add();
        e->set_key(k);
        e->set_value(v);
    }
}

void SendLog(GameServerStandIn& s, const State& st) {
    Com::Message::S_SHOP_BUY_LOG log;
    AddPairs(log.mutable_logmsg(), st.boundLog);
    AddPairs(log.mutable_diamandshopmsg(), st.diamondLog);
    s.SendMessage(ShopSession::kBuyLogReply, log);
}

const Row* FindRow(int32_t shopId, int32_t money) {
    for (const Row& r : kRows)
        if (r.shopId == shopId && r.money == money) return &r;
    return nullptr;
}

const ExchangeRow* FindExchange(int32_t shopId) {
    for (const ExchangeRow& r : kExchangeRows)
        if (r.shopId == shopId) return &r;
    return nullptr;
}

// A purchase the row allows and the role can pay: charged (bound diamonds first for a bound
// price, the rest from diamonds), counted and answered; any other is refused with the error
// notice of its reason. The checks go from the role's side to the shop's: the money it holds,
// its day's limit, then the pieces left; nothing is charged until all hold.
void Buy(GameServerStandIn& s, State& st, const Com::Message::C_SHOP_BUY& req) {
    const Row* row = FindRow(req.shopid(), req.type());
    if (!row || req.num() <= 0) return s.SendError(ShopSession::kNotOnSale);
    const int64_t cost = int64_t(row->price) * req.num();
    std::map<int32_t, int32_t>& log = row->money == kYb ? st.diamondLog : st.boundLog;
    std::shared_ptr<BagSession::Held> held = BagSession::Of(s);
    {
        std::lock_guard<std::mutex> g(held->lock);
        const int64_t has = row->money == kBindYb ? held->bound + held->diamonds
                            : row->money == kGold ? held->gold
                                                  : held->diamonds;
        if (has < cost)
            return s.SendError(row->money == kBindYb ? ShopSession::kNoBoundDiamonds
                               : row->money == kGold ? ShopSession::kNoGold
                                                     : ShopSession::kNoDiamonds);
        if (row->limit > 0 && log[row->itemId] + req.num() > row->limit) return s.SendError(ShopSession::kOverDayLimit);
        if (row->stock >= 0 && st.sold[row->shopId] + req.num() > row->stock) return s.SendError(ShopSession::kSoldOut);
        if (row->money == kBindYb) {
            const int64_t fromBound = std::min(held->bound, cost);
            held->bound -= fromBound;
            held->diamonds -= cost - fromBound;
        } else if (row->money == kGold) {
            held->gold -= cost;
        } else {
            held->diamonds -= cost;
        }
    }
    st.sold[row->shopId] += req.num();
    log[row->itemId] += req.num();
    SendMoney(s, row->money == kGold);
    int32_t newNum = req.num();
    if (row->itemId == ShopSession::kStackItem) {
        // Onto the bag's stack of the item, as the bag record holds it.
        std::lock_guard<std::mutex> g(held->lock);
        BagSession::Held::Entry& stack = held->byId[ShopSession::kStackId];
        if (stack.itemId == 0) stack = {ShopSession::kStackItem, ShopSession::kStackStart, 0};
        stack.num += req.num();
        newNum = stack.num;
        auto part = BagSession::Part(0, ShopSession::kStackId, stack.index, stack.num, 1);
        s.SendMessage(BagSession::kSynBackPackPart, *part);
    }
    Com::Message::S_SHOP_BUY reply;
    reply.set_itemid(row->itemId);
    reply.set_newnum(newNum);
    reply.set_type(req.type());
    s.SendMessage(ShopSession::kBuyReply, reply);
}

}  // namespace

std::shared_ptr<ShopSession::Record> ShopSession::Install(GameServerStandIn& server, int32_t vipLevel) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto st = std::make_shared<State>();
    {
        std::lock_guard<std::mutex> g(gStatesLock);
        gStates[&server] = st;
    }

    Extend(server, kReqEnterMap, [](GameServerStandIn& s, const Frame&) {
        SendMoney(s);
    });
    server.OnFrame(kBuyLog, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        std::lock_guard<std::mutex> g(st->lock);
        SendLog(s, *st);
    });
    server.OnFrame(kBuy, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SHOP_BUY req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        Buy(s, *st, req);
    });
    // Gold for bound diamonds: 10 each time, 1,000 gold, as many times as the day has left.
    const auto perDay = kGoldBuysPerDay.find(vipLevel);
    const int32_t dayLimit = perDay == kGoldBuysPerDay.end() ? 0 : perDay->second;
    server.OnFrame(kBuyMoney, [note, st, dayLimit](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BUY_MONEY req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_BUY_MONEY reply;
        for (int i = 0; i < (req.type() == 2 ? 10 : 1) && st->goldBought < dayLimit && BagSession::Money(s, kBindYb) >= 10;
             ++i) {
            {
                std::shared_ptr<BagSession::Held> held = BagSession::Of(s);
                std::lock_guard<std::mutex> h(held->lock);
                held->bound -= 10;
            }
            ++st->goldBought;
            auto* info = reply.add_buymoneyinfo();
            info->set_costtype(1);
            info->set_cost(10);
            info->set_money(1000);
            info->set_comb(1);
        }
        reply.set_buymoneycount(st->goldBought);
        SendMoney(s);
        s.SendMessage(kBuyMoneyReply, reply);
    });
    server.OnFrame(kBuyConstant, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BUY_CONSTANT req;
        if (!Parse(req, f)) return;
        Com::Message::S_BUY_CONSTANT reply;
        reply.set_type(req.type());
        reply.set_value(req.num());
        s.SendMessage(kBuyConstantReply, reply);
    });
    // The exchange logs and exchanges of the NPC and cross-server shops; the other shops' stay
    // with the sessions installed before.
    GameServerStandIn::Script logBefore = server.ScriptOf(kExchangeLog);
    server.OnFrame(kExchangeLog, [note, st, logBefore](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_SHOP_GET_EXCHANGE_LOG req;
        if (!Parse(req, f)) return;
        if (req.type() != 8 && req.type() != 11) {
            if (logBefore) logBefore(s, f);
            return;
        }
        note(f);
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_SHOP_GET_EXCHANGE_LOG reply;
        reply.set_type(req.type());
        for (const ExchangeRow& r : kExchangeRows) {
            auto it = st->exchanged.find(r.shopId);
            if (r.type != req.type() || it == st->exchanged.end()) continue;
            auto* e = reply.add_logmsg();
            e->set_key(r.shopId);
            e->set_value(it->second);
        }
        s.SendMessage(kExchangeLogReply, reply);
    });
    GameServerStandIn::Script exchangeBefore = server.ScriptOf(kExchange);
    server.OnFrame(kExchange, [note, st, exchangeBefore](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_SHOP_EXCHANGE req;
        if (!Parse(req, f)) return;
        const ExchangeRow* row = FindExchange(req.shopid());
        if (!row) {
            if (exchangeBefore) exchangeBefore(s, f);
            return;
        }
        note(f);
        std::lock_guard<std::mutex> g(st->lock);
        int32_t& used = st->exchanged[row->shopId];
        if (req.num() <= 0 || used + req.num() > row->limit) return;
        used += req.num();
        Com::Message::S_SHOP_EXCHANGE reply;
        reply.set_shopid(row->shopId);
        reply.set_newnum(used);
        s.SendMessage(kExchangeReply, reply);
    });
    server.OnFrame(kBuyVipBox, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BUY_VIP_BOX req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        auto box = kVipBoxes.find(req.viplevel());
        const bool had = std::find(st->vipBoxes.begin(), st->vipBoxes.end(), req.viplevel()) != st->vipBoxes.end();
        if (box == kVipBoxes.end() || had || BagSession::Money(s, kYb) < box->second) return;
        {
            std::shared_ptr<BagSession::Held> held = BagSession::Of(s);
            std::lock_guard<std::mutex> h(held->lock);
            held->diamonds -= box->second;
        }
        st->vipBoxes.push_back(req.viplevel());
        SendMoney(s);
        Com::Message::S_BUY_VIP_BOX reply;
        for (int32_t lvl : st->vipBoxes) reply.add_viplevel(lvl);
        s.SendMessage(kBuyVipBoxReply, reply);
    });
    server.OnFrame(kCrossShop, [note, st](GameServerStandIn& s, const Frame& f) {
        note(f);
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_CROSS_SINGLE_GET_MYSSHOP reply;
        for (const ExchangeRow& r : kExchangeRows) {
            if (r.type != 11) continue;
            auto it = st->exchanged.find(r.shopId);
            auto* e = reply.add_limit();
            e->set_key(r.shopId);
            e->set_value(r.limit - (it == st->exchanged.end() ? 0 : it->second));
        }
        s.SendMessage(kCrossShopReply, reply);
    });
    return record;
}

bool ShopSession::AddDiamonds(GameServerStandIn& server, int32_t diamonds) {
    std::shared_ptr<State> st;
    {
        std::lock_guard<std::mutex> g(gStatesLock);
        auto it = gStates.find(&server);
        if (it == gStates.end()) return false;
        st = it->second;
    }
    {
        std::shared_ptr<BagSession::Held> held = BagSession::Of(server);
        std::lock_guard<std::mutex> g(held->lock);
        held->diamonds += diamonds;
    }
    SendMoney(server);
    return true;
}

void ShopSession::PushVipInfo(GameServerStandIn& server, int32_t vipLevel, const std::map<int32_t, int32_t>& counts) {
    Com::Message::S_VIP_INFO msg;
    msg.set_viplevel(vipLevel);
    AddPairs(msg.mutable_vipmap(), counts);
    server.SendMessage(kVipInfo, msg);
}

}  // namespace peers
