#include "peers/gameserver/InstanceSession.h"

#include "peers/gameserver/GameServerStandIn.h"

#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/scene.pb.h"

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

namespace {

constexpr int32_t kEnterMap = 2012, kReqAroundData = 2013, kQuitMapReply = 2016, kEnterInstanceReply = 3212,
                  kKillNum = 3217, kCopyBattleResult = 3008, kHeartbeat = 4022;

M::MonsterMsg Wave(int32_t killed) {
    M::MonsterMsg m;
    m.set_scenemonsid(InstanceSession::kWaveMonster);
    m.set_totalnum(InstanceSession::kWaveMonsters);
    m.set_killnum(killed);
    return m;
}

// The waves of an instance this session enters: 10101's three, a tower floor's, a daily
// instance's or the personal boss's one.
int32_t WavesOf(int32_t instanceId) {
    if (instanceId == InstanceSession::kClearedInstance) return InstanceSession::kWaves;
    if (instanceId == InstanceSession::kPersonalBossInstance) return 1;
    if (instanceId >= InstanceSession::kFirstTowerFloor && instanceId <= InstanceSession::kLastTowerFloor) return 1;
    for (int32_t daily : InstanceSession::kDailyInstances)
        if (instanceId == daily) return 1;
    return 0;
}

void InstallEntry(GameServerStandIn& server, const std::shared_ptr<InstanceSession::Record>& record,
                  InstanceSession::ServerClock clock) {
    // Other instances (the guild's territory, ...) keep the answer installed before this one.
    GameServerStandIn::Script otherEntry = server.ScriptOf(InstanceSession::kEnterInstance);
    server.OnFrame(InstanceSession::kEnterInstance, [record, otherEntry](GameServerStandIn& s, const Frame& f) {
        {
            std::lock_guard<std::mutex> g(record->lock);
            record->requests.push_back({f.id, f.payload});
        }
        M::C_ENTER_INSTANCE req;
        if (!Parse(req, f) || WavesOf(req.instanceid()) == 0) {
            if (otherEntry) otherEntry(s, f);
            return;
        }
        {
            std::lock_guard<std::mutex> g(record->lock);
            record->entering = true;
            record->entered = req.instanceid();
        }
        M::S_ENTER_MAP enter;
        enter.set_mapid(InstanceSession::kInstanceMap);
        enter.set_line(1);
        enter.set_posx(500);
        enter.set_posy(500);
        enter.set_instanceid(req.instanceid());
        enter.set_battletype(InstanceSession::kInstanceBattleType);
        s.SendMessage(kEnterMap, enter);
    });
    // The instance map's around-data request: the world's own answer, then the instance.
    GameServerStandIn::Script around = server.ScriptOf(kReqAroundData);
    server.OnFrame(kReqAroundData, [record, around, clock](GameServerStandIn& s, const Frame& f) {
        if (around) around(s, f);
        int32_t entered = 0;
        {
            std::lock_guard<std::mutex> g(record->lock);
            if (!record->entering) return;
            record->entering = false;
            record->inside = true;
            entered = record->entered;
        }
        const int64_t nowMs = clock ? clock() : s.NowMs();
        // The clock first, so that the entry's start is the client's present second.
        M::S_HEARTBEAT_CHECK beat;
        beat.set_servertime(nowMs);
        s.SendMessage(kHeartbeat, beat);
        M::S_ENTER_INSTANCE entry;
        entry.set_instanceid(entered);
        entry.set_starttime(int32_t(nowMs / 1000));
        entry.set_maxseq(WavesOf(entered));
        entry.set_monsseq(1);
        *entry.add_monstermsg() = Wave(0);
        s.SendMessage(kEnterInstanceReply, entry);
    });
    server.OnFrame(InstanceSession::kQuitMap, [record](GameServerStandIn& s, const Frame& f) {
        {
            std::lock_guard<std::mutex> g(record->lock);
            record->requests.push_back({f.id, f.payload});
            record->inside = false;
        }
        M::S_QUIT_MAP quit;
        quit.set_mapid(1);
        s.SendMessage(kQuitMapReply, quit);
    });
}

// Inside the instance, the next instance-data request is the cue for its end.
void PushEnd(GameServerStandIn& s, const std::shared_ptr<InstanceSession::Record>& record) {
    {
        std::lock_guard<std::mutex> g(record->lock);
        if (!record->inside || record->ended || record->entered != InstanceSession::kClearedInstance) return;
        record->ended = true;
    }
    M::S_SYN_INS_MONS_KILL_NUM kills;
    kills.set_monseq(1);
    *kills.add_monstermsg() = Wave(InstanceSession::kWaveMonsters);
    kills.set_killmonstotalnum(InstanceSession::kWaveMonsters);
    s.SendMessage(kKillNum, kills);
    M::S_BATTLE_RESULT result;
    M::BattleResultMsg* r = result.mutable_resultmsg();
    r->set_iswin(1);
    r->set_valuation(3);
    r->set_costtime(75);
    r->set_getexp(1200);
    r->set_getmoney(300);
    r->set_killnum(InstanceSession::kWaveMonsters);
    s.SendMessage(kCopyBattleResult, result);
}

}  // namespace

std::shared_ptr<InstanceSession::Record> InstanceSession::Install(GameServerStandIn& server, ServerClock clock) {
    auto record = std::make_shared<Record>();
    InstallEntry(server, record, std::move(clock));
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
        PushEnd(s, record);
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
