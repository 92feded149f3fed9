#include "peers/gameserver/GuildSessionWelfare.h"

#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/guild_welfare.pb.h"

namespace peers {

namespace {

// The demo donation kinds (assets/config/t_base_guild_donate.csv): type, daily limit
// (MAX_NUM), contribution, the money paid (NUM of gold, bound diamonds or diamonds, as the
// kind's text names it) and the items given beside the contribution (REWARD).
struct Kind {
    int32_t type, limit, contribution, moneyKey;
    int64_t price;
    int32_t itemId, items;
};
constexpr Kind kKinds[] = {{1, 1, 1, BagSession::kKeyGold, 10000, 0, 0},
                           {2, 2, 20, BagSession::kKeyBound, 100, 1001, 1},
                           {3, 3, 50, BagSession::kKeyDiamonds, 200, 142111, 1}};
// The error notices of a donation the role cannot pay (the shops' texts of each money).
int32_t ShortOf(int32_t moneyKey) {
    return moneyKey == BagSession::kKeyGold ? 7502 : moneyKey == BagSession::kKeyBound ? 7503 : 7501;
}
// Items a donation gives arrive as a reward.
constexpr int32_t kFromDonation = 0;

struct WelfareState {
    std::mutex lock;
    int32_t taken = 0, players = 6;
    std::vector<std::pair<int32_t, int32_t>> boxes{{40001, 1}, {40002, 0}, {40003, 0}};
    int32_t counts[3] = {0, 0, 1};
    int32_t contribution = 120, total = 860;
};

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

template <class Msg>
void AddBoxes(Msg& msg, const WelfareState& st) {
    for (const auto& [id, state] : st.boxes) {
        Com::Message::IntIntMapMsg* b = msg.add_boxstate();
        b->set_key(id);
        b->set_value(state);
    }
}

}  // namespace

void GuildSessionWelfare::Install(GameServerStandIn& server) {
    auto st = std::make_shared<WelfareState>();
    server.OnFrame(kShowWelfare, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_SHOW_GUILD_FULI reply;
        std::lock_guard<std::mutex> g(st->lock);
        reply.set_state(st->taken);
        reply.set_playernum(st->players);
        AddBoxes(reply, *st);
        s.SendMessage(kShowWelfareReply, reply);
    });
    server.OnFrame(kGetWelfare, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GET_GUILD_FULI reply;
        std::lock_guard<std::mutex> g(st->lock);
        if (st->taken == 0) {
            st->taken = 1;
            ++st->players;
        }
        reply.set_state(st->taken);
        s.SendMessage(kGetWelfareReply, reply);
    });
    server.OnFrame(kGetBox, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GET_GUILD_FULI_BOX req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        // Only a reached box is claimed; the reply always carries every box's state.
        for (auto& [id, state] : st->boxes)
            if (id == req.boxid() && state == 1) state = 2;
        Com::Message::S_GET_GUILD_FULI_BOX reply;
        AddBoxes(reply, *st);
        s.SendMessage(kGetBoxReply, reply);
    });
    // The membership script may watch the donation information too: it keeps running first.
    GameServerStandIn::Script before = server.ScriptOf(kDonateInfo);
    server.OnFrame(kDonateInfo, [st, before](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        if (before) before(s, f);
        Com::Message::S_ASK_GUILD_DONATE_INFO reply;
        std::lock_guard<std::mutex> g(st->lock);
        for (int32_t c : st->counts) reply.add_donatenum(c);
        reply.set_contribution(st->contribution);
        reply.set_totalcontribution(st->total);
        s.SendMessage(kDonateInfoReply, reply);
    });
    server.OnFrame(kDonate, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GUILD_DONATE req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        for (size_t i = 0; i < std::size(kKinds); ++i) {
            const Kind& k = kKinds[i];
            if (k.type != req.type()) continue;
            // Refused beyond the day's limit: no reply, as the real server tells only of success.
            if (req.num() <= 0 || st->counts[i] + req.num() > k.limit) return;
            // The money is taken first (its new amount pushed); a role short of it is told so.
            if (!BagSession::Charge(s, k.moneyKey, k.price * req.num())) return s.SendError(ShortOf(k.moneyKey));
            if (k.items > 0) BagSession::Receive(s, k.itemId, k.items * req.num(), kFromDonation);
            st->counts[i] += req.num();
            st->contribution += k.contribution * req.num();
            st->total += k.contribution * req.num();
            Com::Message::S_GUILD_DONATE reply;
            reply.set_type(k.type);
            reply.set_contribution(st->contribution);
            reply.set_totalcontribution(st->total);
            for (int32_t c : st->counts) reply.add_times(c);
            s.SendMessage(kDonateReply, reply);
            return;
        }
    });
}

}  // namespace peers
