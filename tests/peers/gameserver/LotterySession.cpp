#include "peers/gameserver/LotterySession.h"

#include <map>
#include <string>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/shop.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// The items of the demo wheel (t_base_s_luck_draw), by IDX.
const std::map<int32_t, std::string> kWheel{
    {1, "1,1001,2"},  {3, "1,1003,1"},  {4, "1,1004,2"},  {7, "1,1007,2"},   {9, "1,142101,1"},
    {10, "1,142103,1"}, {12, "1,1001,1"}, {15, "1,1004,1"}, {18, "1,1007,1"}, {22, "1,1001,2"}};
// The demo count rewards and exchanges (t_base_s_luck_draw_cnt_awd, _exchange).
const std::map<int32_t, std::string> kCntAwd{{10, "1,1005,2"}, {50, "1,142101,1"}};
// cnt caps the total exchanged over all requests, not a single request.
struct Offer {
    std::string reward, cost;
    int32_t cnt;
};
const std::map<int32_t, Offer> kOffers{{1, {"1,1006,1", "2001,5", 10}},   {2, {"1,142103,1", "2001,20", 3}},
                                       {3, {"1,1001,10", "2001,2", 200}}, {4, {"1,1001,1", "2001,1", 50}},
                                       {5, {"1,1006,2", "2001,8", 5}},    {6, {"1,1001,5", "2001,3", 100}}};

// Lives as long as the handlers that capture it. The keys of claimed must also be in kCntAwd,
// since a claim looks its reward up with at(), which throws on a missing key.
struct State {
    int32_t draws = LotterySession::kDrawsDone;
    int32_t free = 0;  // 0: the free draw is offered
    size_t next = 0;
    std::map<int32_t, int32_t> claimed{{10, 0}, {50, 0}};
    std::map<int32_t, int32_t> bought;
};

// Adds one result and counts one draw. The modulo wraps next around kOrder: the first draw gives
// slot 1, the second slot 9, and the eleventh slot 1 again. Each slot in kOrder needs a row in
// kWheel, or at() throws.
void AddResult(Com::Message::S_DO_SERVER_LUCK_DRAW& reply, State& st) {
    const int32_t idx = LotterySession::kOrder[st.next++ % std::size(LotterySession::kOrder)];
    Com::Message::LuckDrawMsg* r = reply.add_luckdrawmsgarray();
    r->set_idx(idx);
    r->set_item(kWheel.at(idx));
    ++st.draws;
}

}  // namespace

std::shared_ptr<LotterySession::Record> LotterySession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    // Each handler copies this lambda, and the copies share one Record through the pointer. The
    // lock is needed because the caller holds the same Record and may read it while frames arrive.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();
    server.OnFrame(kGetInfo, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_GET_SERVER_LUCK_DRAW_INFO req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_GET_SERVER_LUCK_DRAW_INFO reply;
        reply.set_type(req.type());
        for (const auto& [cnt, got] : state->claimed) {
            auto* e = reply.add_luckdrawcntawdmap();
            e->set_key(cnt);
            e->set_value(got);
        }
        // Empty until the first exchange request for a known offer, so a fresh server lists no
        // exchanges.
        for (const auto& [id, n] : state->bought) {
            auto* e = reply.add_luckdrawexchangemap();
            e->set_key(id);
            e->set_value(n);
        }
        reply.set_allluckdrawcnt(state->draws);
        reply.set_luckdrawfree(state->free);
        s.SendMessage(kGetInfo + 1, reply);
    });
    // A claim of a count not reached, or claimed before, and an exchange with none left are
    // refused (no reply), as the server does.
    server.OnFrame(kDoDraw, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_DO_SERVER_LUCK_DRAW req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_DO_SERVER_LUCK_DRAW reply;
        reply.set_type(req.type());
        switch (req.type()) {
            case 6:
                // The free draw is granted once: free turns 1 here and no handler sets it back. It
                // still counts as a draw, taking the total from 12 to 13.
                if (state->free != 0) return;
                state->free = 1;
                AddResult(reply, *state);
                break;
            case 1: AddResult(reply, *state); break;
            case 2:
                for (int i = 0; i < 10; ++i) AddResult(reply, *state);
                break;
            case 3: {
                auto it = state->claimed.find(req.cnt());
                // With 12 draws done, the reward of 10 can be claimed at once, while that of 50
                // needs 38 more draws. A count that is no key of claimed is refused too, which
                // keeps the at() below from throwing.
                if (it == state->claimed.end() || it->second != 0 || state->draws < req.cnt()) return;
                it->second = 1;
                Com::Message::LuckDrawCntAwdMsg* awd = reply.mutable_luckdrawcntawd();
                awd->set_cnt(req.cnt());
                awd->set_reward(kCntAwd.at(req.cnt()));
                awd->set_isget(1);
                break;
            }
            case 4: {
                auto offer = kOffers.find(req.exchangeid());
                if (offer == kOffers.end()) return;
                // A reference into the map, so adding to n below updates the stored total; a first
                // request starts from 0.
                int32_t& n = state->bought[req.exchangeid()];
                // Offer 2 allows 3: after 2 are taken, a request for 2 more is refused whole (4 >
                // 3), while a request for 1 passes and leaves 0.
                if (n + req.cnt() > offer->second.cnt) return;
                n += req.cnt();
                Com::Message::LuckDrawExchangeMsg* ex = reply.mutable_luckdrawexchange();
                ex->set_id(offer->first);
                ex->set_idx(offer->first);
                ex->set_reward(offer->second.reward);
                ex->set_costitem(offer->second.cost);
                ex->set_leftcnt(offer->second.cnt - n);
                break;
            }
            default: return;
        }
        // Claims and exchanges reach this too, so their replies also carry the current totals.
        reply.set_allluckdrawcnt(state->draws);
        reply.set_luckdrawfree(state->free);
        s.SendMessage(kDoDraw + 1, reply);
    });
    for (int32_t id : {kGetAppInfo, kDoAppDraw}) server.OnFrame(id, [note](GameServerStandIn&, const Frame& f) { note(f); });
    server.OnFrame(kGetBagDiscount, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_GET_XYLB_DISCOUNT req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_GET_XYLB_DISCOUNT reply;
        reply.set_id(req.id());
        reply.set_discount(kBagDiscount);
        // NowMs is in milliseconds and kBagSeconds in seconds, hence the division before the two
        // are added.
        const int64_t now = s.NowMs() / 1000;
        reply.set_endtime(ProtocolEnd(now, now + kBagSeconds));
        s.SendMessage(kGetBagDiscount + 1, reply);
    });
    // The request is not parsed: each purchase is answered with success, whatever its bytes.
    server.OnFrame(kBuyBag, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_BUY_XYLB reply;
        reply.set_succ(1);
        s.SendMessage(kBuyBag + 1, reply);
    });
    return record;
}

}  // namespace peers
