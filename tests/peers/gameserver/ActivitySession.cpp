#include "peers/gameserver/ActivitySession.h"

#include <map>
#include <string>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/festival.pb.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/operator_activity.pb.h"
#include "protocol/proto/rebate_hall.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
using S = ActivitySession;

void AddApp(Com::Message::S_GET_APP_TIMES& list, int32_t app, int32_t link, int32_t icon, int32_t start, int32_t end,
            int32_t value, const std::string& params, int32_t param = 0, int32_t paramType = 0) {
    Com::Message::AppTimesMsg* e = list.add_apptimesarray();
    e->set_type(1);
    e->set_appid(app);
    e->set_link(link);
    e->set_icon(icon);
    e->set_start(start);
    e->set_end(end);
    e->set_value(value);
    e->set_params(params);
    e->set_param(param);
    e->set_paramtype(paramType);
}

// The id doubles as the idx, so goods keep distinct positions as long as their ids differ.
void AddGood(Com::Message::S_GET_BUY_ITEM_INFO& info, int32_t id, int32_t type, int32_t maxLevel, int32_t oldCost,
             int32_t diamond, int32_t bind, int32_t discount, int32_t maxCnt, const char* reward) {
    Com::Message::BuyItemMsg* g = info.add_buyitemawdlist();
    g->set_id(id);
    g->set_type(type);
    g->set_idx(id);
    g->set_maxlevel(maxLevel);
    g->set_oldcost(oldCost);
    g->set_costdiamond(diamond);
    g->set_costbinddiamond(bind);
    g->set_discount(discount);
    g->set_maxcnt(maxCnt);
    g->set_reward(reward);
}

// Chooses the content by the type already set in the reply, so the caller must set it first. An
// unknown type adds nothing, and the client still gets an answer carrying that type.
void LuckDrawInfo(Com::Message::S_GET_APP_LUCK_DRAW_INFO& reply) {
    switch (reply.type()) {
        case 1:
            for (int32_t idx = 1; idx <= 8; ++idx) {
                Com::Message::LuckDrawMsg* slot = reply.add_luckdrawmsgarray();
                slot->set_idx(idx);
                // Odd slots (1, 3, 5, 7) get the first reward and even slots the second.
                slot->set_item(idx % 2 ? "1,1001,1" : "1,1004,1");
            }
            for (auto [cnt, got] : {std::pair{10, 1}, std::pair{20, 0}}) {
                Com::Message::LuckDrawCntAwdMsg* c = reply.add_luckdrawcntawdmsgarray();
                c->set_cnt(cnt);
                c->set_reward("1,1005,2");
                c->set_isget(got);
            }
            // The total of 25 is past both counts above, of which 10 is marked as got and 20 is
            // not, so one reply shows both states.
            reply.set_allluckdrawcnt(25);
            reply.set_luckdrawfree(1);
            break;
        case 2: {
            Com::Message::LuckDrawExchangeMsg* e = reply.add_luckdrawexchangemsgarray();
            e->set_id(1);
            e->set_idx(1);
            e->set_reward("1,1006,1");
            e->set_costitem("2001,5");
            e->set_leftcnt(10);
            break;
        }
        case 3: {
            Com::Message::AppRankAwdMsg* band = reply.add_luckdrawrankawdmsgarray();
            band->set_startidx(1);
            band->set_endidx(3);
            band->set_reward("1,1001,10");
            Com::Message::AppRankMsg* row = reply.add_luckdrawrankmsgarray();
            row->set_idx(1);
            row->set_name("幸运星");
            row->set_servername("一区 晨曦");
            row->set_playerid(9001);
            row->set_value(88);
            break;
        }
        default: break;
    }
}

// Shared by the handlers of one Install call and guarded by its own lock, apart from the Record's.
// Both goods start at zero so that the goods list reports them before any purchase. The two flags
// belong to the installation, not to a connection: a client that reconnects gets neither push
// again.
struct State {
    std::mutex lock;
    std::map<int32_t, int32_t> bought{{S::kGoodA, 0}, {S::kGoodB, 0}};
    bool listenerSent = false;
    bool flagSent = false;
};

}  // namespace

std::shared_ptr<ActivitySession::Record> ActivitySession::Install(GameServerStandIn& server, std::function<int64_t()> nowMs) {
    auto record = std::make_shared<Record>();
    // The handlers hold the record by shared_ptr, so it outlives the caller's copy if need be.
    // Anyone reading requests while the server runs must take the same lock, since push_back can
    // move the elements.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();
    server.OnFrame(kGetAppTimes, [note, nowMs](GameServerStandIn& s, const Frame& f) {
        note(f);
        // The windows in 64 bits, sent as the protocol's 32-bit seconds.
        const int64_t now = nowMs() / 1000;
        // Offsets are in seconds from this request: with now at 1000000, at(-3600) asks for
        // 996400, an hour ago. The clock is read anew per request, so asking again shifts all the
        // windows.
        auto at = [now](int64_t after) { return ProtocolEnd(now, now + after); };
        Com::Message::S_GET_APP_TIMES list;
        list.set_type(1);
        AddApp(list, kFlashSaleApp, kFlashSaleLink, kFlashSaleIcon, at(-3600), at(kFlashSaleLeft), 2, "");
        AddApp(list, 1, kLuckDrawLink, 1, at(-3600), at(3 * 86400), 1, "3,20;5,1", 100, 1);
        AddApp(list, 28, kDoubleDropLink, 5, at(-3600), at(86400), 1, kDoubleDropTypes);
        AddApp(list, 5, kFestivalLink, 5, at(kFestivalDelay), at(86400), 1, "");
        AddApp(list, kLuckyEggApp, kLuckyEggLink, kLuckyEggIcon, at(-3600), at(2 * 86400), 1, "");
        s.SendMessage(kGetAppTimes + 1, list);
    });
    server.OnFrame(kGetBuyItemInfo, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_GET_BUY_ITEM_INFO req;
        // A payload that does not parse is recorded but gets no reply.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_GET_BUY_ITEM_INFO info;
        info.set_appid(req.appid());
        // Other activities get a reply that holds just their appid, with no goods.
        if (req.appid() == kFlashSaleApp) {
            AddGood(info, kGoodA, 1, -1, 680, 198, 0, 3, 3, "1,1001,5");
            AddGood(info, kGoodB, 2, 1, 300, 0, 88, 5, 1, "1,1004,2");
            std::lock_guard<std::mutex> g(state->lock);
            for (const auto& [id, n] : state->bought) {
                Com::Message::IntIntMapMsg* kv = info.add_buyitemawdmap();
                kv->set_key(id);
                kv->set_value(n);
            }
        }
        s.SendMessage(kGetBuyItemInfo + 1, info);
    });
    server.OnFrame(kBuyItemAwd, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_BUY_ITEM_AWD req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_BUY_ITEM_AWD reply;
        {
            std::lock_guard<std::mutex> g(state->lock);
            // An id not seen before is inserted at zero, and from then on it also appears in the
            // goods list's map.
            int32_t& n = state->bought[req.id()];
            n += req.cnt();
            // The reply carries the running total, not this request's count: buying 2 and then 1
            // answers 2 and then 3.
            reply.set_cnt(n);
        }
        reply.set_id(req.id());
        reply.set_appid(req.appid());
        s.SendMessage(kBuyItemAwd + 1, reply);
    });
    // The lottery session records these requests; the answer goes out after its record.
    GameServerStandIn::Script before = server.ScriptOf(kGetLuckDrawInfo);
    server.OnFrame(kGetLuckDrawInfo, [note, before](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        note(f);
        Com::Message::C_GET_APP_LUCK_DRAW_INFO req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_GET_APP_LUCK_DRAW_INFO reply;
        reply.set_type(req.type());
        LuckDrawInfo(reply);
        s.SendMessage(kGetLuckDrawInfo + 1, reply);
    });
    server.OnFrame(kGetLoginAwdInfo, [note, state, nowMs](GameServerStandIn& s, const Frame& f) {
        note(f);
        const int64_t now = nowMs() / 1000;
        Com::Message::S_GET_LOGIN_AWD_INFO info;
        for (int32_t day = 1; day <= 3; ++day) {
            Com::Message::LoginAwdMsg* row = info.add_loginawdlist();
            row->set_id(day);
            // The days follow on without a gap: day 1 runs from now + 30 to now + 86430, where day
            // 2 starts. The 64-bit factor keeps the sum from being done in 32 bits.
            row->set_start(ProtocolEnd(now, now + kFestivalDelay + (day - 1) * 86400LL));
            row->set_end(ProtocolEnd(now, now + kFestivalDelay + day * 86400LL));
            row->set_reward("1,1001,2");
        }
        s.SendMessage(kGetLoginAwdInfo + 1, info);
        // The push comes after the answer, so the client has the login rewards before the listener
        // message arrives. Testing and setting the flag under one lock keeps two simultaneous
        // requests from both sending it.
        std::lock_guard<std::mutex> g(state->lock);
        if (state->listenerSent) return;
        state->listenerSent = true;
        Com::Message::S_FESTIVAL_LISTENER push;
        push.set_id(7);
        push.set_totalrecharge(kListenerRecharge);
        s.SendMessage(kFestivalListener, push);
    });
    // The rebate hall's gift flag follows the first opening-activity request, after the answer of
    // the session installed before (the new-server session's, when it runs).
    GameServerStandIn::Script openAct = server.ScriptOf(kGetOpenActData);
    // Sends no answer of its own to the request; that is left to the earlier script, if there is
    // one. The flag push goes out once, on the first request.
    server.OnFrame(kGetOpenActData, [note, state, openAct](GameServerStandIn& s, const Frame& f) {
        if (openAct) openAct(s, f);
        note(f);
        std::lock_guard<std::mutex> g(state->lock);
        if (state->flagSent) return;
        state->flagSent = true;
        Com::Message::S_REBATE_HALL_THLB_FLAG flag;
        flag.set_flag(1);
        s.SendMessage(kThlbFlag, flag);
    });
    return record;
}

}  // namespace peers
