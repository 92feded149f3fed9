#include "peers/gameserver/InstanceSession.h"

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/instance.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

template <class T>
bool Parse(T& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

M::PlayerInsTimesMsg Times(const InstanceSession::Record& r) {
    M::PlayerInsTimesMsg t;
    t.set_type(InstanceSession::kType);
    t.set_times(r.used);
    t.set_buytimes(r.bought);
    return t;
}

}  // namespace

std::shared_ptr<InstanceSession::Record> InstanceSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    server.OnFrame(kReqInstanceData, [record, note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_REQ_INSTANCE_DATA reply;
        auto* log = reply.add_inslogmsg();
        log->set_instanceid(kClearedInstance);
        log->set_type(kType);
        log->set_valuation(kClearedStars);
        {
            std::lock_guard<std::mutex> g(record->lock);
            *reply.add_pitmsg() = Times(*record);
        }
        s.SendMessage(kReqInstanceData + 1, reply);
    });
    server.OnFrame(kInstanceSweep, [record, note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_INSTANCE_SWEEP req;
        if (!Parse(req, f)) return;
        M::S_INSTANCE_SWEEP reply;
        reply.set_instanceid(req.instanceid());
        for (int32_t run = 1; run <= req.times(); ++run) {
            auto* r = reply.add_instancesweepmsg();
            r->set_nowtimes(run);
            r->set_getexp(1200);
            r->set_getmoney(300);
            for (int32_t item : {1006, 1001, 1006}) {
                auto* it = r->add_sweepitem();
                it->set_itemid(item);
                it->set_itemnum(1);
            }
        }
        M::S_SYN_INS_TIMES times;
        {
            std::lock_guard<std::mutex> g(record->lock);
            record->used += req.times();
            *times.mutable_pitmsg() = Times(*record);
        }
        s.SendMessage(kInstanceSweep + 1, reply);
        s.SendMessage(3216, times);
    });
    server.OnFrame(kBuyInsTimes, [record, note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_BUY_INS_TIMES reply;
        {
            std::lock_guard<std::mutex> g(record->lock);
            ++record->bought;
            *reply.mutable_pitmsg() = Times(*record);
        }
        s.SendMessage(kBuyInsTimes + 1, reply);
    });
    return record;
}

}  // namespace peers
