/*
 * Answers the welfare requests: signing in, online and login rewards, resource buy-back, offline
 * reports and a few one-shot claims. Install registers each through On, which records the request,
 * runs whatever script held that id before, then calls the new answer. Claims are kept in one
 * State shared by the handlers, as day bit masks or id lists, so a later query shows what was
 * taken. Requests that fail to parse are recorded but not answered here.
 */
#include "peers/gameserver/WelfareSession.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/small_event.pb.h"
#include "protocol/proto/welfare_gift.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// Shared by the handlers under its lock. In the three masks bit n - 1 stands for number n: sign
// 0b11 has days 1 and 2 signed, and reward 0b1 has day 1's reward taken.
struct State {
    std::mutex lock;
    int32_t sign = 0b11, reward = 0b1, rewardAll = 0;
    std::vector<int32_t> loginTaken{WelfareSession::kFirstTaken};
    std::vector<int32_t> onlineTaken;
    int32_t jiaohua = 0;
    int64_t signTime = 0;  // seconds since the epoch
};

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// Records the request, then answers it.
template <class F>
void On(GameServerStandIn& server, const std::shared_ptr<WelfareSession::Record>& rec, int32_t id, F answer) {
    // Taken before OnFrame puts the new handler in its place. Sessions installed on the same id
    // therefore chain, and the order of installation is the order of their answers.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [rec, id, before = std::move(before), answer = std::move(answer)](GameServerStandIn& s,
                                                                                         const Frame& f) {
        {
            // Held for the push alone and released before either script runs, so it is never held
            // together with the state's lock.
            std::lock_guard<std::mutex> g(rec->lock);
            rec->requests.push_back({id, f.payload});
        }
        if (before) before(s, f);
        // The captured answer is const inside this lambda, so an answer can't be a mutable lambda;
        // what must change lives behind the shared State pointer.
        answer(s, f);
    });
}

// Takes no lock itself: the caller must already hold st.lock, and locking it again here would
// deadlock, as std::mutex is not recursive.
void SendSignInfo(GameServerStandIn& s, State& st) {
    Com::Message::S_WELFARE_HALL_SIGN_INFO info;
    info.set_sign(st.sign);
    info.set_reward(st.reward);
    info.set_rewardall(st.rewardAll);
    info.set_signtime(ProtocolSeconds(st.signTime));
    s.SendMessage(WelfareSession::kSignInfoReply, info);
}

}  // namespace

std::shared_ptr<WelfareSession::Record> WelfareSession::Install(GameServerStandIn& server, SessionClock clock) {
    // An empty clock falls back to the server's. Either one must count milliseconds, since the
    // code below divides by 1000 to get seconds.
    if (!clock) clock = server.Clock();
    auto rec = std::make_shared<Record>();
    auto st = std::make_shared<State>();
    // Signed yesterday: today's sign is open on any date.
    st->signTime = clock() / 1000 - 86400;
    On(server, rec, kSignInfo, [st](GameServerStandIn& s, const Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        SendSignInfo(s, *st);
    });
    On(server, rec, kSign, [st, clock](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_WELFARE_HALL_SIGN req;
        // The range keeps the shift below between 0 and 30, inside a positive int32. A day outside
        // it gets no reply and changes nothing.
        if (!Parse(req, f) || req.day() < 1 || req.day() > 31) return;
        std::lock_guard<std::mutex> g(st->lock);
        // Day 3 sets 1 << 2, turning the initial 0b11 into 0b111. Signing a day twice leaves the
        // mask as it is.
        st->sign |= 1 << (req.day() - 1);
        st->signTime = clock() / 1000;
        Com::Message::S_WELFARE_HALL_SIGN reply;
        reply.set_sign(st->sign);
        s.SendMessage(kSignReply, reply);
    });
    On(server, rec, kReplenish, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_WELFARE_HALL_SIGN_REPLENISH req;
        if (!Parse(req, f) || req.day() < 1 || req.day() > 31) return;
        std::lock_guard<std::mutex> g(st->lock);
        // Marks the day as kSign does but leaves signTime alone, so a made-up day doesn't count as
        // today's sign.
        st->sign |= 1 << (req.day() - 1);
        Com::Message::S_WELFARE_HALL_SIGN_REPLENISH reply;
        reply.set_sign(st->sign);
        s.SendMessage(kReplenishReply, reply);
    });
    On(server, rec, kSignReceive, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_WELFARE_HALL_SIGN_RECEIVE req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_WELFARE_HALL_SIGN_RECEIVE reply;
        // A valid day wins over allday, and the reply carries only the mask that changed. With
        // neither in 1 to 31 the reply still goes out, with both fields unset.
        if (req.day() >= 1 && req.day() <= 31) {
            st->reward |= 1 << (req.day() - 1);
            reply.set_reward(st->reward);
        } else if (req.allday() >= 1 && req.allday() <= 31) {
            st->rewardAll |= 1 << (req.allday() - 1);
            reply.set_rewardall(st->rewardAll);
        }
        s.SendMessage(kSignReceiveReply, reply);
    });
    On(server, rec, kOnlineState, [st](GameServerStandIn& s, const Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_GET_RECEIVED_ONLINE_TIME reply;
        for (int32_t id : st->onlineTaken) reply.add_rewardid(id);
        // The online time is a constant and doesn't grow between requests; only the list of taken
        // rewards does.
        reply.set_time(kOnlineSeconds);
        s.SendMessage(kOnlineStateReply, reply);
    });
    On(server, rec, kOnlineReward, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_RECEIVE_ONLINE_TIME_REWARD req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        // Keeps each id once, so a repeated claim gets the same reply without a second entry in
        // the kOnlineState list.
        if (std::find(st->onlineTaken.begin(), st->onlineTaken.end(), req.rewardid()) == st->onlineTaken.end())
            st->onlineTaken.push_back(req.rewardid());
        Com::Message::S_RECEIVE_ONLINE_TIME_REWARD reply;
        reply.set_rewardid(req.rewardid());
        s.SendMessage(kOnlineRewardReply, reply);
    });
    On(server, rec, kResourceInfo, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_WELFARE_HALL_RESOURCE_INFO reply;
        // The missed runs to buy back: the experience instance (one of three run) and the gold
        // instance (none of two), as the demo's retrieval rows name them.
        for (const auto& [type, entered, total] : {std::tuple{51, 1, 3}, std::tuple{52, 0, 2}}) {
            // Type 51 goes out as 1 run of 3 and type 52 as 0 of 2, leaving two missed runs each.
            // The numbers are fixed, so a kResourceGetback doesn't alter them.
            auto* e = reply.add_instancedaytimes();
            e->set_type(type);
            e->set_enternum(entered);
            e->set_totalnum(total);
        }
        reply.set_dailyactivitytimes(0);
        reply.set_dailyactivitylevel(30);
        s.SendMessage(kResourceInfoReply, reply);
    });
    On(server, rec, kLoginAwarded, [st](GameServerStandIn& s, const Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_GET_LOGIN_AWARDED reply;
        reply.set_loginday(kLoginDay);
        for (int32_t id : st->loginTaken) reply.add_hasawarded(id);
        s.SendMessage(kLoginAwardedReply, reply);
    });
    On(server, rec, kLoginRewardById, [st](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_GET_LOGIN_REWARD_BYID req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        if (std::find(st->loginTaken.begin(), st->loginTaken.end(), req.commondrewardid()) == st->loginTaken.end())
            st->loginTaken.push_back(req.commondrewardid());
        Com::Message::S_GET_LOGIN_REWARD_BYID reply;
        // Answers with the whole list, kFirstTaken included, where the online reward answers with
        // just the id claimed.
        for (int32_t id : st->loginTaken) reply.add_hasawarded(id);
        s.SendMessage(kLoginRewardByIdReply, reply);
    });
    On(server, rec, kOfflineInfo, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_OFFLINE_INFO req;
        if (!Parse(req, f)) return;
        Com::Message::S_OFFLINE_INFO reply;
        // Type and selleqp are echoed for each type; only type 3 adds the time and the items.
        reply.set_type(req.type());
        reply.set_selleqp(req.selleqp());
        // The report of what was earned away: experience (pair 2) and an item.
        if (req.type() == 3) {
            reply.set_offlinetime(kOfflineReportSeconds);
            // The first element spells out the pair type, which lets the second be written as bare
            // braces.
            for (const auto& [k, v] : {std::pair<int32_t, int32_t>{2, 500}, {1001, 2}}) {
                auto* e = reply.add_offlineitemmap();
                e->set_key(k);
                e->set_value(v);
            }
        }
        s.SendMessage(kOfflineInfoReply, reply);
    });
    On(server, rec, kDailyTicket, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_RECEIVE_DAILY_TICKET reply;
        reply.set_rewardid(701);
        s.SendMessage(kDailyTicketReply, reply);
    });
    On(server, rec, kJiaoHua, [st](GameServerStandIn& s, const Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::S_JIAOHUA reply;
        // Counts up before replying: the first request gets 1, the second 2.
        reply.set_num(++st->jiaohua);
        s.SendMessage(kJiaoHuaReply, reply);
    });
    On(server, rec, kResourceGetback, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_WELFARE_HALL_RESOURCE_GETBACK req;
        if (!Parse(req, f)) return;
        Com::Message::S_WELFARE_HALL_RESOURCE_GETBACK reply;
        reply.set_dailyactivitytimes(0);
        auto* entered = reply.add_dailyactivityinstance();
        // Echoes the requested instance with a count of 1 and keeps no state.
        entered->set_key(req.instanceid());
        entered->set_value(1);
        s.SendMessage(kResourceGetbackReply, reply);
    });
    On(server, rec, kActCode, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_ACT_CODE_USE reply;
        // The payload is not parsed, so any code gets this same result.
        reply.set_result(0);
        s.SendMessage(kActCodeReply, reply);
    });
    On(server, rec, kRichest, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_GET_APP_RICHEST_WORLD_INFO req;
        if (!Parse(req, f)) return;
        Com::Message::S_GET_APP_RICHEST_WORLD_INFO reply;
        // Only the type is filled in, so the client can match the reply to the kind it asked for.
        reply.set_type(req.type());
        s.SendMessage(kRichestReply, reply);
    });
    // The older welfare panel asks for the level packs taken: none yet.
    On(server, rec, kFcLevel, [](GameServerStandIn& s, const Frame&) {
        s.SendMessage(kFcLevelReply, Com::Message::S_GET_RECEIVED_FC_LEVEL());
    });
    // The handlers hold their own reference to the record, so requests go on being added after the
    // caller drops this one. Lock rec->lock before reading the list while the server runs.
    return rec;
}

}  // namespace peers
