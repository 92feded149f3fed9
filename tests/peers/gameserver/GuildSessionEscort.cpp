/*
 * Plays the guild escort from one EscortState that Install creates and its handlers share under a
 * lock. Offers can be listed and reset until a start takes one; a start also needs a cart from the
 * owned list, which activation extends. Blessings raise the two bonuses and the demo role's count,
 * from which the ranking is sorted on request. Requests that break a rule are dropped without a
 * reply and without a change.
 */
#include "peers/gameserver/GuildSessionEscort.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/map_records.pb.h"

namespace peers {

namespace {

// label is the number a start names the offer by and stays fixed; nameNum is its grade, from 1 to
// 3, which a reset raises. state is 0 while the offer can be taken and 1 once it has been.
struct Offer {
    int32_t label, nameNum, exp, money, state;
};

struct Rank {
    std::string name;
    int32_t position, career, blessings;
};

// The demo escort rows (assets/config t_base_guild_luxian.csv, t_base_guild_biaoche.csv).
constexpr int32_t kRoutes = 3, kCarts = 4;

struct EscortState {
    std::mutex lock;
    std::vector<Offer> offers{{1, 1, 10000, 5000, 0}, {2, 2, 20000, 8000, 0}, {3, 3, 30000, 12000, 0}};
    int32_t escorts = 0, resets = 0;
    // Bonuses in thousandths: key 0 the money bonus, key 1 the experience bonus.
    int32_t moneyBonus = 50, expBonus = 100, blessings = 0;
    // The table keeps its own order; SendRanks sorts a copy. The name 英雄 is also the key by which
    // a blessing finds the demo role's row, so the two must be changed together.
    std::vector<Rank> ranks{{"风清扬", 1, 1, 6}, {"令狐冲", 3, 2, 4}, {"英雄", 5, 1, 0}};
    std::vector<int32_t> carts{1};
};

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// Reward type one carries the experience and type two the money; swapping them would still
// compile, as both are plain numbers.
void Fill(Com::Message::YabiaoRewardMsg& msg, const Offer& o) {
    msg.set_label(o.label);
    msg.set_namenum(o.nameNum);
    msg.set_yabiaorewardidtypeone(o.exp);
    msg.set_yabiaorewardidtypetwo(o.money);
    msg.set_state(o.state);
    msg.set_mul(1000);
}

// A template because the offer list and the reset reply are separate message types with the same
// repeated field.
template <class Msg>
void AddOffers(Msg& msg, const EscortState& st) {
    for (const Offer& o : st.offers) Fill(*msg.add_yabiaorewardmsg(), o);
}

void AddBonus(google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list, int32_t money, int32_t exp) {
    Com::Message::IntIntMapMsg* m = list.Add();
    m->set_key(0);
    m->set_value(money);
    Com::Message::IntIntMapMsg* e = list.Add();
    e->set_key(1);
    e->set_value(exp);
}

void SendRanks(GameServerStandIn& s, EscortState& st) {
    std::vector<Rank> sorted = st.ranks;
    // The stable sort keeps table order among equal counts. The demo role starts at 0; its fourth
    // blessing ties with the row at 4 and leaves it third, the fifth makes it second.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Rank& a, const Rank& b) { return a.blessings > b.blessings; });
    Com::Message::S_GET_BENISON_RANK reply;
    int32_t place = 0;
    for (const Rank& r : sorted) {
        Com::Message::BenisonRankMsg* m = reply.add_benisonrankmsg();
        m->set_rank(++place);
        m->set_name(r.name);
        m->set_position(r.position);
        m->set_career(r.career);
        m->set_benisonnum(r.blessings);
    }
    s.SendMessage(GuildSessionEscort::kBenisonRankReply, reply);
}

// The query and the activation differ in message type and id but both carry the whole list of
// owned carts. The caller holds the lock.
template <class Msg>
void SendCarts(GameServerStandIn& s, int32_t id, const EscortState& st) {
    Msg reply;
    for (int32_t c : st.carts) reply.add_ownbiaoche(c);
    s.SendMessage(id, reply);
}

}  // namespace

void GuildSessionEscort::Install(GameServerStandIn& server, ServerClock clock) {
    auto st = std::make_shared<EscortState>();
    server.OnFrame(kOffers, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GET_REWARD_YABIAO reply;
        std::lock_guard<std::mutex> g(st->lock);
        AddOffers(reply, *st);
        s.SendMessage(kOffersReply, reply);
    });
    server.OnFrame(kReset, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        // The offers not taken are drawn again: the next grade of each, the best one kept.
        ++st->resets;
        for (Offer& o : st->offers)
            if (o.state == 0) {
                // From grade 1 the first offer becomes grade 2 with 20000 experience and 8000
                // money; grade 3 stays at 30000 and 12000. Two resets bring each offer still open
                // to grade 3, while a taken one keeps its values.
                o.nameNum = std::min(o.nameNum + 1, 3);
                o.exp = 10000 * o.nameNum;
                o.money = 4000 * o.nameNum;
            }
        Com::Message::S_RESET_YABIAO_REWARD reply;
        AddOffers(reply, *st);
        reply.set_yabiaorefreshnum(st->resets);
        s.SendMessage(kResetReply, reply);
    });
    server.OnFrame(kStart, [st, clock](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_START_YABIAO req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        // Refused without a reply: an unknown route or cart, the day's escorts used, an offer
        // already under way or done.
        if (req.pathid() < 1 || req.pathid() > kRoutes || st->escorts >= kDailyEscorts) return;
        // Cart 1 is owned from the start; any other has to be activated before a start with it is
        // accepted.
        if (std::find(st->carts.begin(), st->carts.end(), req.biaocheid()) == st->carts.end()) return;
        Offer* taken = nullptr;
        for (Offer& o : st->offers) {
            // One offer under way blocks each later start, including one without an offer. Nothing
            // has been changed by this point, so leaving in mid-loop is harmless.
            if (o.state == 1) return;
            if (o.label == req.label()) taken = &o;
        }
        // Label 0 starts an escort without an offer; any other label must match an offer with
        // state 0.
        if (req.label() != 0 && (!taken || taken->state != 0)) return;
        if (taken) taken->state = 1;
        ++st->escorts;
        Com::Message::S_START_YABIAO reply;
        // The end is sent in seconds: a clock at 1000000 ms gives 1000 + 1800 = 2800.
        reply.set_endtime(int32_t(clock() / 1000) + kEscortSeconds);
        reply.set_pathid(req.pathid());
        reply.set_yabiaonum(st->escorts);
        reply.set_yabiaosafety(req.yabiaosafety() == 1 ? 1 : 0);
        // The pointer leads into st->offers, which stays valid since the vector is not resized.
        // For label 0 the reward is left out of the reply.
        if (taken) Fill(*reply.mutable_yabiaorewardmsg(), *taken);
        s.SendMessage(kStartReply, reply);
    });
    server.OnFrame(kBenison, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        // Each blessing adds half a percent to both bonuses; the blesser is the demo role.
        constexpr int32_t kStep = 5;
        st->moneyBonus += kStep;
        st->expBonus += kStep;
        ++st->blessings;
        for (Rank& r : st->ranks)
            if (r.name == "英雄") ++r.blessings;
        Com::Message::S_YABIAO_BENISON reply;
        // The reply carries the new totals and, apart from them, the step just added: the first
        // blessing sends 55 and 105 with a change of 5 and 5.
        AddBonus(*reply.mutable_benison(), st->moneyBonus, st->expBonus);
        AddBonus(*reply.mutable_changebenison(), kStep, kStep);
        reply.set_benisonnum(st->blessings);
        // The answer goes out under the request's own id; this message has no separate reply id.
        s.SendMessage(kBenison, reply);
    });
    server.OnFrame(kBenisonRank, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        SendRanks(s, *st);
    });
    server.OnFrame(kOwnCarts, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        SendCarts<Com::Message::S_GET_OWN_BIAOCHE>(s, kOwnCartsReply, *st);
    });
    server.OnFrame(kActivateCart, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_ACTIVATE_BIAOCHE req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        if (req.biaocheid() < 1 || req.biaocheid() > kCarts) return;
        // A cart already owned is not added twice, but the request is still answered with the
        // list.
        if (std::find(st->carts.begin(), st->carts.end(), req.biaocheid()) == st->carts.end())
            st->carts.push_back(req.biaocheid());
        SendCarts<Com::Message::S_ACTIVATE_BIAOCHE>(s, kActivateCartReply, *st);
    });
}

}  // namespace peers
