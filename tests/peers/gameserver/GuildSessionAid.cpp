/*
 * Answers the guild aid requests from one AidState that Install creates and its handlers share. A
 * handler takes the state's lock, reads or changes the state and calls SendMessage before letting
 * go, so replies are handed over in the order of the changes they report. The three queries just
 * copy the state out, while an ask and a help first check limits and duplicates and stay silent
 * when they refuse. A help shows in the next list of open asks and in the next log, an ask in the
 * next list of own asks.
 */
#include "peers/gameserver/GuildSessionAid.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/social_records.pb.h"

namespace peers {

namespace {

// haveNum is what the ask has been given so far out of itemNum: ask 301 wants 5 and has 1.
// secondsLeft goes out as it stands here and does not count down between replies.
struct OpenAsk {
    int32_t id, playerId, itemId, itemNum, haveNum, secondsLeft;
    const char* name;
};

// Items of the demo help table (assets/config/t_base_guild_help.csv).
const OpenAsk kAsks[] = {
    {301, 9001, 1001, 5, 1, 3600 * 5 + 60 * 3, "云中鹤"},
    {302, 9002, 140101, 2, 0, 600, "段小楼"},
    {303, 9003, 9101, 3, 3, 86400 + 30, "林平"},
};

// The starting values agree with each other: helped holds one id and helps is 1, own holds one
// item and askCount is 1. A change to either list needs its counter changed too, or the limits are
// checked against the wrong number.
struct AidState {
    std::mutex lock;
    std::vector<OpenAsk> asks{std::begin(kAsks), std::end(kAsks)};
    std::vector<int32_t> helped{303};
    std::vector<std::pair<int32_t, int32_t>> own{{9101, 3}};
    int32_t helps = 1, askCount = 1;
    struct Line {
        int64_t atSeconds;
        std::string asker, target;
        int32_t itemId, itemNum;
    };
    // Newest line first: Install adds the oldest line, and each help inserts its own at the front.
    std::vector<Line> log;
};

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The caller holds st.lock; locking it again here would be wrong, as std::mutex is not recursive.
void SendAsks(GameServerStandIn& s, AidState& st) {
    Com::Message::S_SHOW_GUILD_HELP reply;
    for (const OpenAsk& a : st.asks) {
        Com::Message::playerHelpMsg* m = reply.add_playerhelpinfo();
        m->set_id(a.id);
        m->set_playerid(a.playerId);
        m->set_itemid(a.itemId);
        m->set_itemnum(a.itemNum);
        m->set_havenum(a.haveNum);
        m->set_restime(a.secondsLeft);
        m->set_name(a.name);
    }
    // The helped ids travel beside the asks, not as a flag in them, so ask 303 appears in both
    // lists.
    for (int32_t id : st.helped) reply.add_id(id);
    reply.set_helpnum(st.helps);
    s.SendMessage(GuildSessionAid::kShowHelpReply, reply);
}

}  // namespace

void GuildSessionAid::Install(GameServerStandIn& server, ServerClock clock) {
    auto st = std::make_shared<AidState>();
    // The clock gives milliseconds and the log keeps seconds. Without a clock the time counts as
    // 0, and the first line lands at -7200.
    const int64_t now = clock ? clock() / 1000 : 0;
    st->log.push_back({now - 7200, "林平", "我", 9101, 1});
    server.OnFrame(kShowHelp, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        SendAsks(s, *st);
    });
    server.OnFrame(kOwnAsks, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_ASK_OWN_ASK_HELP reply;
        std::lock_guard<std::mutex> g(st->lock);
        for (const auto& [item, num] : st->own) {
            Com::Message::IntIntMapMsg* e = reply.add_itemlist();
            e->set_key(item);
            e->set_value(num);
        }
        s.SendMessage(kOwnAsksReply, reply);
    });
    server.OnFrame(kAsk, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_ASK_GUILD_HELP req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        // Beyond the day's limit, or an item already asked for: refused without an answer.
        const bool asked = std::any_of(st->own.begin(), st->own.end(), [&](const auto& e) { return e.first == req.itemid(); });
        // askCount starts at 1 and the limit is 3, so two new asks pass, the second answered with
        // 3. Item 9101 is in the role's asks from the start and is refused at once.
        if (asked || st->askCount >= kAskLimit) return;
        st->own.emplace_back(req.itemid(), req.itemnum());
        ++st->askCount;
        Com::Message::S_ASK_GUILD_HELP reply;
        reply.set_itemid(req.itemid());
        reply.set_itemnum(req.itemnum());
        reply.set_askhelpnum(st->askCount);
        s.SendMessage(kAskReply, reply);
    });
    server.OnFrame(kHelp, [st, clock](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_HELP_GUILD_MEMBER req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        auto it = std::find_if(st->asks.begin(), st->asks.end(), [&](const OpenAsk& a) { return a.id == req.id(); });
        const bool helped = std::find(st->helped.begin(), st->helped.end(), req.id()) != st->helped.end();
        // An unknown id, an ask already helped and a used-up day end here alike, before anything
        // changes.
        if (it == st->asks.end() || helped || st->helps >= kHelpLimit) return;
        // A num below 1 counts as one item, and the total stops at what was asked for. Ask 301
        // with num 0 goes from 1 to 2; ask 302 with num 5 goes from 0 to 2, not 5.
        it->haveNum = std::min(it->itemNum, it->haveNum + std::max(1, req.num()));
        st->helped.push_back(it->id);
        ++st->helps;
        st->log.insert(st->log.begin(), {clock ? clock() / 1000 : 0, "我", it->name, it->itemId, 1});
        Com::Message::S_HELP_GUILD_MEMBER reply;
        reply.set_id(it->id);
        // The reply carries the ask's new total, not the number just given.
        reply.set_num(it->haveNum);
        s.SendMessage(kHelpReply, reply);
    });
    server.OnFrame(kGetLog, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GET_ASK_HELP_INFO reply;
        std::lock_guard<std::mutex> g(st->lock);
        for (const AidState::Line& l : st->log) {
            Com::Message::GuildAskHelpInfoMsg* m = reply.add_guildaskhelpinfomsg();
            m->set_time(int32_t(l.atSeconds));
            m->set_askname(l.asker);
            m->set_targetaskname(l.target);
            m->set_itemid(l.itemId);
            m->set_itemnum(l.itemNum);
        }
        s.SendMessage(kGetLogReply, reply);
    });
}

}  // namespace peers
