#include "peers/gameserver/LivenessSession.h"

#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/daily_activity.pb.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/role.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // The earlier script is fetched here, at install time, and held by the new one. Install
    // therefore has to follow the session that answers the map entry, or that answer is not part
    // of the chain.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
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
    add(231, LivenessSession::kDailyLevel, "");
    add(232, LivenessSession::kWeekLevel, "");
    add(233, LivenessSession::kPayDays, "");
    add(234, 0, "0");
    s.SendMessage(LivenessSession::kSynPropertyNew, sync);
}

}  // namespace

std::shared_ptr<LivenessSession::Record> LivenessSession::Install(GameServerStandIn& server) {
    // The caller and the claim scripts own the record jointly, so frames can still be stored after
    // the caller drops its pointer.
    auto record = std::make_shared<Record>();
    const auto keep = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    Extend(server, kReqEnterMap, [](GameServerStandIn& s, const Frame&) { SendProperties(s); });
    server.OnFrame(kActiveReceive, [keep](GameServerStandIn& s, const Frame& f) {
        // Stored before parsing, so a payload that fails to parse is still on record though it
        // gets no answer. The lock is released when keep returns, before the reply goes out.
        keep(f);
        Com::Message::C_ACTIVE_RECEIVE req;
        if (!Parse(req, f)) return;
        Com::Message::S_ACTIVE_RECEIVE reply;
        reply.set_boxid(req.boxid());
        reply.set_state(kClaimed);
        s.SendMessage(kActiveReceiveReply, reply);
    });
    server.OnFrame(kActiveRewardBox, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_ACTIVE_REWARDBOX req;
        if (!Parse(req, f)) return;
        Com::Message::S_ACTIVE_REWARDBOX reply;
        reply.mutable_rewardstate()->set_key(req.activeid());
        reply.mutable_rewardstate()->set_value(kClaimed);
        s.SendMessage(kActiveRewardBoxReply, reply);
    });
    server.OnFrame(kDayPayReward, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_RECEIVE_DAY_PAY_REWARD req;
        if (!Parse(req, f)) return;
        Com::Message::S_RECEIVE_DAY_PAY_REWARD reply;
        reply.set_payrewardid(req.payrewardid());
        reply.set_type(req.type());
        s.SendMessage(kDayPayRewardReply, reply);
    });
    return record;
}

}  // namespace peers
