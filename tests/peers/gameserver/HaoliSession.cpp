/*
 * Answers requests about charge rewards, cards, shops and investments from per-server state, which
 * payments and investment pushes can change from outside. Install creates the state, files it
 * under the server's address and registers the handlers; Credit and PushLevelInvest, given only
 * the server, find it again through StateOf, so Install has to run first. Apart from the one for
 * entering the map, handlers note the request in the returned Record before they take the state's
 * lock. Helpers that read State expect the caller to hold that lock. A payment notice goes through
 * ServePayments to Credit, which updates the totals and pushes them.
 */
#include "peers/gameserver/HaoliSession.h"

#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/services/ServicesStandIn.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/rebate_hall.pb.h"
#include "protocol/proto/recharge_shop.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/vip.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// The demo's charge-event tiers (pay-reward rows of TYPE 3 and 4): id -> diamonds needed.
const std::map<int32_t, int32_t> kTiers{{11, 60}, {12, 300}, {13, 980}, {21, 100}, {22, 500}};
// The demo's shop goods and their purchases left (999: no limit).
const std::map<int32_t, int32_t> kRoveGoods{{1, 3}, {2, 999}};
const std::map<int32_t, int32_t> kCircusGoods{{11, 5}, {12, 999}};
// The seven-day packages (rows 2 to 8) and the investment levels.
constexpr int32_t kSevenFirst = 2, kSevenLast = 8;
const int32_t kInvestLevels[] = {1, 30, 50};
// The demo's VIP rows: the total charge each level needs.
struct VipRow {
    int32_t level, exp;
};
// Rows must stay in rising order of exp, because VipLevelFor keeps the last row that matches.
constexpr VipRow kVipRows[] = {{1, 60}, {2, 300}};
// The demo's recharge products: diamonds bought and the bonus of the first purchases (the
// recharge bonus rows), by the number bought before.
struct Product {
    int32_t diamonds;
    int32_t bonus[3];
};
// The 300 product adds 150 on the first purchase, 60 on the second and nothing after that.
constexpr Product kProducts[] = {{60, {30, 0, 0}}, {300, {150, 60, 0}}};

// lock guards all the fields. In tiers, seven and investLevels the value 2 marks a claimed reward.
struct State {
    std::mutex lock;
    std::map<int32_t, int32_t> tiers;  // id -> 2 once claimed
    std::map<int32_t, int32_t> rove = kRoveGoods, circus = kCircusGoods;
    std::map<int32_t, int32_t> seven;
    int32_t eggs = HaoliSession::kEggs;
    bool boxTaken = false;
    bool firstPayTaken = false;
    std::map<int32_t, int32_t> investPlans{{1, 0}};  // plan -> 1 once bought
    std::map<int32_t, int32_t> investLevels;        // level -> 0, 1 claimable, 2 claimed
    int32_t totalPay = HaoliSession::kTotalPay, todayPay = HaoliSession::kTodayPay;
    // The 60 product starts as bought once, so its bonus of 30 is already used up.
    std::map<int32_t, int32_t> bought{{60, 1}};  // product diamonds -> times bought
};

// The session's state by server: a payment's push changes what the next answers say.
std::mutex gStatesLock;
// Keyed by address, so a second Install on the same server replaces the entry. gStatesLock guards
// the map alone and is released before a state's own lock is taken, so the two are never held
// together.
std::map<const GameServerStandIn*, std::shared_ptr<State>> gStates;

// Returns null for a server that Install has not seen. The shared_ptr copy keeps the state alive
// after the map's lock is released.
std::shared_ptr<State> StateOf(const GameServerStandIn& server) {
    std::lock_guard<std::mutex> g(gStatesLock);
    auto it = gStates.find(&server);
    return it == gStates.end() ? nullptr : it->second;
}

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // The earlier script has to be fetched before OnFrame registers the new one under the same id,
    // or it would be lost.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

void AddPairs(google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>* to, const std::map<int32_t, int32_t>& from) {
    for (const auto& [k, v] : from) {
        auto* e = to->Add();
        e->set_key(k);
        e->set_value(v);
    }
}

void SendProperties(GameServerStandIn& s) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    sync.set_login(1);
    const auto add = [&sync](int32_t key, int32_t value, const std::string& text) {
        auto* e = sync.add_propertylist();
        e->set_key(key);
        e->set_value(value);
        e->set_strvalue(text);
    };
    add(220, HaoliSession::kActivityPay, "");
    add(235, 0, "");
    add(236, 1, "");
    add(237, 0, "");
    add(238, 0, "1,60");
    s.SendMessage(HaoliSession::kSynPropertyNew, sync);
}

// The role's charge totals, all time and today.
void SendWealth(GameServerStandIn& s, const State& st) {
    Com::Message::S_GET_PLAYER_WEALTH_EXT reply;
    reply.mutable_extmsg()->set_totalpaydiamond(st.totalPay);
    reply.mutable_extmsg()->set_todaypaydiamond(st.todayPay);
    s.SendMessage(HaoliSession::kWealthExtReply, reply);
}

// The VIP level the totals reach and the products bought.
void SendVipInfo(GameServerStandIn& s, const State& st) {
    Com::Message::S_VIP_INFO info;
    info.set_viplevel(HaoliSession::VipLevelFor(st.totalPay));
    AddPairs(info.mutable_vipmap(), st.bought);
    s.SendMessage(HaoliSession::kVipInfo, info);
}

// type is only echoed: the map holds the claimed tiers of every type, and a tier missing from it
// is unclaimed.
void SendLeiChongInfo(GameServerStandIn& s, State& st, int32_t type) {
    Com::Message::S_GET_LEICHONG_INFO info;
    info.set_type(type);
    AddPairs(info.mutable_leichongmap(), st.tiers);
    s.SendMessage(HaoliSession::kLeiChongInfoReply, info);
}

}  // namespace

std::shared_ptr<HaoliSession::Record> HaoliSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto state = std::make_shared<State>();
    // Every valid package id gets a row here, so a claim can reject an unknown id by its absence
    // from the map.
    for (int32_t id = kSevenFirst; id <= kSevenLast; ++id) state->seven[id] = 0;
    for (int32_t level : kInvestLevels) state->investLevels[level] = 0;
    {
        std::lock_guard<std::mutex> g(gStatesLock);
        gStates[&server] = state;
    }
    // Copies the frame's id and payload into the record that Install returns. Handlers call it
    // before parsing or checking, so refused and unreadable requests are recorded too.
    const auto keep = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    // Extend keeps whatever script already answers this id and sends three more messages after it.
    // SendProperties reads no state, so it runs before the lock is taken.
    Extend(server, kReqEnterMap, [state](GameServerStandIn& s, const Frame&) {
        SendProperties(s);
        std::lock_guard<std::mutex> g(state->lock);
        SendWealth(s, *state);
        SendVipInfo(s, *state);
    });
    server.OnFrame(kCountPanel, [keep](GameServerStandIn&, const Frame& f) { keep(f); });
    server.OnFrame(kWealthExt, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        std::lock_guard<std::mutex> g(state->lock);
        SendWealth(s, *state);
    });
    server.OnFrame(kInvestInfo, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_REBATE_HALL_LEVEL_INVEST_INFO reply;
        std::lock_guard<std::mutex> g(state->lock);
        AddPairs(reply.mutable_levelstate(), state->investLevels);
        AddPairs(reply.mutable_typestate(), state->investPlans);
        s.SendMessage(kInvestInfoReply, reply);
    });
    server.OnFrame(kInvestReceive, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_REBATE_HALL_LEVEL_INVEST_RECEIVE req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(state->lock);
        auto level = state->investLevels.find(req.level());
        // Only a reached level of a bought plan is paid out, once.
        if (level == state->investLevels.end() || level->second != 1) return;
        // A repeated claim now finds 2 instead of 1 and gets no reply. A level reaches 1 only
        // through PushLevelInvest.
        level->second = 2;
        Com::Message::S_REBATE_HALL_LEVEL_INVEST_RECEIVE reply;
        reply.set_level(req.level());
        s.SendMessage(kInvestReceiveReply, reply);
    });
    server.OnFrame(kMorePayInfo, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_MORE_PAY_INFO reply;
        reply.set_rewardid(kBoxReward);
        std::lock_guard<std::mutex> g(state->lock);
        reply.set_state(state->boxTaken ? 2 : 1);
        s.SendMessage(kMorePayInfoReply, reply);
    });
    server.OnFrame(kMorePayReward, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        std::lock_guard<std::mutex> g(state->lock);
        state->boxTaken = true;
        Com::Message::S_GET_MORE_PAY_REWARD reply;
        reply.set_state(2);
        s.SendMessage(kMorePayRewardReply, reply);
    });
    server.OnFrame(kPayShopInfo, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_PAY_SHOP_INFO reply;
        std::lock_guard<std::mutex> g(state->lock);
        AddPairs(reply.mutable_itemmap(), state->rove);
        s.SendMessage(kPayShopInfoReply, reply);
    });
    server.OnFrame(kLoginShopInfo, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_GET_LOGIN_SHOP_INFO reply;
        std::lock_guard<std::mutex> g(state->lock);
        AddPairs(reply.mutable_itemmap(), state->circus);
        s.SendMessage(kLoginShopInfoReply, reply);
    });
    // Builds the purchase handler for either shop. replyId and rove are captured by value because
    // the returned lambda outlives this call, and the goods map is picked on each request, under
    // the lock.
    const auto buy = [keep, state](int32_t replyId, bool rove) {
        return [keep, state, replyId, rove](GameServerStandIn& s, const Frame& f) {
            keep(f);
            Com::Message::C_BUY_PAY_SHOP_ITEM req;  // both purchases carry ShopID in field 1
            if (!Parse(req, f)) return;
            std::lock_guard<std::mutex> g(state->lock);
            std::map<int32_t, int32_t>& goods = rove ? state->rove : state->circus;
            auto it = goods.find(req.shopid());
            if (it == goods.end() || it->second == 0) return;
            // An unlimited item is never counted down. Rove item 1 starts at 3, so its replies
            // carry 2, 1 and 0, and a fourth purchase gets no answer.
            if (it->second != 999) --it->second;
            Com::Message::S_BUY_PAY_SHOP_ITEM reply;  // the circus answer has the same two fields
            reply.set_shopid(req.shopid());
            reply.set_limitnum(it->second);
            s.SendMessage(replyId, reply);
        };
    };
    server.OnFrame(kBuyPayShop, buy(kBuyPayShopReply, true));
    server.OnFrame(kBuyLoginShop, buy(kBuyLoginShopReply, false));
    server.OnFrame(kSevenInfo, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_GET_SEVEN_PACKAGE_INFO reply;
        std::lock_guard<std::mutex> g(state->lock);
        AddPairs(reply.mutable_rewardstatemap(), state->seven);
        s.SendMessage(kSevenInfoReply, reply);
    });
    server.OnFrame(kSevenReward, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_GET_SEVEN_PACKAGE_REWARD req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(state->lock);
        auto it = state->seven.find(req.id());
        if (it == state->seven.end()) return;
        it->second = 2;
        Com::Message::S_GET_SEVEN_PACKAGE_REWARD reply;
        // Only the claimed row is sent, unlike the kSevenInfo answer, which carries the whole map.
        AddPairs(reply.mutable_rewardstatemap(), {{req.id(), 2}});
        s.SendMessage(kSevenRewardReply, reply);
    });
    server.OnFrame(kNiudanInfo, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_GET_NIUDAN_INFO reply;
        std::lock_guard<std::mutex> g(state->lock);
        reply.set_niudannum(state->eggs);
        s.SendMessage(kNiudanInfoReply, reply);
    });
    server.OnFrame(kNiudanReward, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        std::lock_guard<std::mutex> g(state->lock);
        // With no eggs left the request is recorded but unanswered, so the count cannot fall below
        // 0. Otherwise the reply carries the number left after this draw.
        if (state->eggs <= 0) return;
        --state->eggs;
        Com::Message::S_GET_NIUDAN_REWARD reply;
        reply.set_niudannum(state->eggs);
        reply.set_itemid(1001);
        reply.set_itemnum(1);
        s.SendMessage(kNiudanRewardReply, reply);
    });
    server.OnFrame(kLeiChongInfo, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_GET_LEICHONG_INFO req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(state->lock);
        SendLeiChongInfo(s, *state, req.type());
    });
    server.OnFrame(kLeiChongReward, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_GET_LEICHONG_REWARD req;
        if (!Parse(req, f)) return;
        auto tier = kTiers.find(req.num());
        // The event's charge (and the diamonds spent, none in the demo) decides the claim.
        if (tier == kTiers.end() || tier->second > kActivityPay) return;
        std::lock_guard<std::mutex> g(state->lock);
        // The lookup creates a missing tier at 0 and the next line sets it to 2, so the map is
        // left holding claimed tiers only.
        if (state->tiers[req.num()] == 2) return;
        state->tiers[req.num()] = 2;
        Com::Message::S_GET_LEICHONG_REWARD reply;
        reply.set_num(req.num());
        reply.set_state(2);
        s.SendMessage(kLeiChongRewardReply, reply);
    });
    server.OnFrame(kCardInfo, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        // No card state is stored, so this reply goes out with its fields at their defaults, even
        // after a claim or PushWeekCardBuy.
        Com::Message::S_CARD_INFO reply;
        s.SendMessage(kCardInfoReply, reply);
    });
    server.OnFrame(kCardReward, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_GET_CARD_REWARD req;
        if (!Parse(req, f)) return;
        Com::Message::S_GET_CARD_REWARD reply;
        reply.set_type(req.type());
        // Type 1 reports the week state as 2 and type 2 the month state; the other one is sent as
        // 0, and an unknown type gives 0 for both.
        reply.set_weekstate(req.type() == 1 ? 2 : 0);
        reply.set_monthstate(req.type() == 2 ? 2 : 0);
        s.SendMessage(kCardRewardReply, reply);
    });
    // The first-charge gift: granted once the role has charged (it has, in the demo).
    server.OnFrame(kReceiveFirstPay, [keep, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        std::lock_guard<std::mutex> g(state->lock);
        // A second request is recorded but gets no reply.
        if (state->firstPayTaken) return;
        state->firstPayTaken = true;
        Com::Message::S_RECEIVE_FIRST_PAY reply;
        reply.set_flag(kFirstPayTakenFlag);
        s.SendMessage(kReceiveFirstPayReply, reply);
    });
    server.OnFrame(kHongliReward, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_GET_HONGLI_REWARD reply;
        reply.set_hongliget(1);
        s.SendMessage(kHongliRewardReply, reply);
    });
    return record;
}

// Marks the plan as bought and opens the levels the role has reached, then pushes the purchase.
// With roleLevel 35, levels 1 and 30 go from 0 to 1 and level 50 stays at 0. Claimed levels stay
// at 2, so a repeated push cannot pay them out again. Without an installed state only the push is
// sent.
void HaoliSession::PushLevelInvest(GameServerStandIn& server, int32_t type, int32_t diamond, int32_t roleLevel) {
    if (std::shared_ptr<State> state = StateOf(server)) {
        std::lock_guard<std::mutex> g(state->lock);
        state->investPlans[type] = 1;
        for (auto& [level, st] : state->investLevels)
            if (st == 0 && level <= roleLevel) st = 1;
    }
    Com::Message::S_REBATE_HALL_LEVEL_INVEST push;
    push.set_type(type);
    push.set_diamond(diamond);
    server.SendMessage(kInvestBuy, push);
}

void HaoliSession::PushWeekCardBuy(GameServerStandIn& server, int32_t endTime) {
    Com::Message::S_WEEKCARD_BUY push;
    push.set_weekcardtime(endTime);
    push.set_weekstate(1);
    server.SendMessage(kWeekCardBuy, push);
}

// Keeps the last row reached: 59 gives 0, 60 and 299 give 1, and 300 gives 2.
int32_t HaoliSession::VipLevelFor(int32_t totalPay) {
    int32_t level = 0;
    for (const VipRow& row : kVipRows)
        if (totalPay >= row.exp) level = row.level;
    return level;
}

// Turns a payment into diamonds, and returns false with nothing changed when the server has no
// state or no product matches. Money 30 makes 300 diamonds: the first such purchase credits 450,
// the second 360 and later ones 300. The totals rise by the 300 alone, so a bonus never lifts the
// VIP level.
bool HaoliSession::Credit(GameServerStandIn& server, int32_t money) {
    std::shared_ptr<State> state = StateOf(server);
    if (!state) return false;
    const int32_t diamonds = money * 10;
    const Product* product = nullptr;
    for (const Product& p : kProducts)
        if (p.diamonds == diamonds) product = &p;
    if (!product) return false;
    int32_t credited = diamonds;
    {
        std::lock_guard<std::mutex> g(state->lock);
        int32_t& times = state->bought[diamonds];
        // From the fourth purchase on, times is past the end of the bonus array, so the size check
        // keeps the index in range. The count goes up only after its bonus has been read.
        if (times < int32_t(std::size(product->bonus))) credited += product->bonus[times];
        ++times;
        state->totalPay += diamonds;
        state->todayPay += diamonds;
        SendWealth(server, *state);
        SendVipInfo(server, *state);
    }
    ShopSession::AddDiamonds(server, credited);
    return true;
}

// The handler keeps a reference to server, so the server must outlive any notice that services
// delivers. Credit's result is dropped, so an unmatched payment passes silently.
void HaoliSession::ServePayments(GameServerStandIn& server, ServicesStandIn& services) {
    services.OnPost(kPayPath, [&server](const ServicesStandIn::Request& notice) {
        int32_t money = 0;
        try {
            // stoi throws when the field does not start with a number or is out of range; money is
            // then 0, which matches no product, so Credit changes nothing. Reading stops at the
            // first character that is not a digit, so "30.00" counts as 30.
            money = std::stoi(notice.Form("money"));
        } catch (...) {
            money = 0;
        }
        Credit(server, money);
    });
}

}  // namespace peers
