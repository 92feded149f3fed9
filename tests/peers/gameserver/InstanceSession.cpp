/*
 * Runs instance visits for a scripted game server: entry, quit, a playable fight in 10101, card
 * flips, sweeps and bought attempts. Install hangs handlers on the server by message id, and they
 * share one mutex-guarded Record, which the caller also receives. A visit goes from the entry
 * request, which marks the record as entering, to the around-data request, which turns that into
 * inside and starts the fight, and then to skill releases until the last wave falls. Handlers
 * change the record under its lock and send their messages after releasing it. Frames that belong
 * elsewhere go to the script that held the id before, so sessions whose answers must survive have
 * to be installed first.
 */
#include "peers/gameserver/InstanceSession.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/WorldSession.h"

#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/login.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

// False when the payload does not decode as T; the handlers that check it then send no answer of
// their own. Fields absent from the payload keep their defaults.
template <class T>
bool Parse(T& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// Reads the counters without locking, so the caller must hold the record's lock.
M::PlayerInsTimesMsg Times(const InstanceSession::Record& r) {
    M::PlayerInsTimesMsg t;
    t.set_type(InstanceSession::kType);
    t.set_times(r.used);
    t.set_buytimes(r.bought);
    return t;
}

}  // namespace

namespace {

// Only kReqAroundData is handled as a request here; the other ids are sent to the client.
constexpr int32_t kEnterMap = 2012, kReqAroundData = 2013, kQuitMapReply = 2016, kEnterInstanceReply = 3212,
                  kKillNum = 3217, kCopyBattleResult = 3008, kHeartbeat = 4022, kAroundData = 2005,
                  kReleaseSkillResult = 3005, kMonsterDead = 3006, kMonsSeq = 3215, kCardReward = 3228;
using Played = InstanceSession;

// Quitting does not reset entered, so this stays true after leaving 10101; a caller that needs the
// player still there must check inside as well. The caller holds the record's lock.
bool PlayedHere(const InstanceSession::Record& r) { return r.entered == InstanceSession::kClearedInstance; }

// The wave records of 10101's wave: each row of it with its count and the kills so far.
void FillWave(const InstanceSession::Record& r, int32_t wave,
              google::protobuf::RepeatedPtrField<M::MonsterMsg>* out) {
    // An index into kSpawns is also the index into r.hp, so both must keep the same order.
    for (size_t i = 0; i < std::size(Played::kSpawns); ++i) {
        const Played::Spawn& sp = Played::kSpawns[i];
        if (sp.wave != wave) continue;
        M::MonsterMsg* m = nullptr;
        // Spawns that share a row are merged into one message: three spawns of a row with one dead
        // give a total of 3 and 1 killed.
        for (M::MonsterMsg& have : *out)
            if (have.scenemonsid() == sp.row) m = &have;
        if (!m) {
            m = out->Add();
            m->set_scenemonsid(sp.row);
        }
        m->set_totalnum(m->totalnum() + 1);
        // An hp list shorter than the table counts the missing spawns as not killed rather than
        // reading past the end.
        if (i < r.hp.size() && r.hp[i] <= 0) m->set_killnum(m->killnum() + 1);
    }
}

// The monsters of a wave come into view.
void SendSpawns(GameServerStandIn& s, int32_t wave) {
    // The hp sent is the table's full value, not the record's, so this suits only a wave that is
    // just starting. The fighter id comes from the table index, which is how Hit later recognises
    // the monster a release names.
    M::S_SYN_AROUND_DATA around;
    around.set_mapid(InstanceSession::kInstanceMap);
    for (size_t i = 0; i < std::size(Played::kSpawns); ++i) {
        const Played::Spawn& sp = Played::kSpawns[i];
        if (sp.wave != wave) continue;
        auto* m = around.add_monsterlist();
        m->set_fighterid(InstanceSession::SpawnFighter(i));
        m->set_objectid(sp.row);
        m->set_monsterid(1001);
        m->set_posx(sp.posX);
        m->set_posy(sp.posY);
        m->set_hp(sp.hp);
    }
    s.SendMessage(kAroundData, around);
}

// The single wave row for instances whose fight is not played out here.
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
    // The result doubles as a membership test: 0 means the instance is not handled here, and the
    // entry request is passed on.
    if (instanceId == InstanceSession::kClearedInstance) return InstanceSession::kWaves;
    if (instanceId == InstanceSession::kPersonalBossInstance) return 1;
    if (instanceId >= InstanceSession::kFirstTowerFloor && instanceId <= InstanceSession::kLastTowerFloor) return 1;
    for (int32_t daily : InstanceSession::kDailyInstances)
        if (instanceId == daily) return 1;
    return 0;
}

// Each earlier script must be fetched before OnFrame is called for the same id, since afterwards
// the id belongs to the new handler. An empty clock is allowed and falls back to the server's own
// time.
void InstallEntry(GameServerStandIn& server, const std::shared_ptr<InstanceSession::Record>& record,
                  InstanceSession::ServerClock clock) {
    // Other instances (the guild's territory, ...) keep the answer installed before this one.
    GameServerStandIn::Script otherEntry = server.ScriptOf(InstanceSession::kEnterInstance);
    server.OnFrame(InstanceSession::kEnterInstance, [record, otherEntry](GameServerStandIn& s, const Frame& f) {
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Recorded before the instance is checked, so requests passed on to the earlier script
            // are listed too.
            record->requests.push_back({f.id, f.payload});
        }
        M::C_ENTER_INSTANCE req;
        if (!Parse(req, f) || WavesOf(req.instanceid()) == 0) {
            if (otherEntry) otherEntry(s, f);
            return;
        }
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Only marks the entry as pending; the fight's state is set up when the client asks
            // for the new map's around data.
            record->entering = true;
            record->entered = req.instanceid();
            // Read before MapSession::Entered below replaces the player's position with the
            // instance's.
            const MapSession::Spot from = MapSession::SpotOf(s);
            // Going from one instance straight into another keeps the earlier spot, so quitting
            // leads back to the map outside and not to the instance map.
            if (from.mapId != InstanceSession::kInstanceMap) record->cameFrom = {from.mapId, from.x, from.y};
        }
        M::S_ENTER_MAP enter;
        enter.set_mapid(InstanceSession::kInstanceMap);
        enter.set_line(1);
        enter.set_posx(500);
        enter.set_posy(500);
        enter.set_instanceid(req.instanceid());
        enter.set_battletype(InstanceSession::kInstanceBattleType);
        // The map session's around data is the instance map's from here on, not the town's.
        MapSession::Entered(s, InstanceSession::kInstanceMap, 500, 500);
        s.SendMessage(kEnterMap, enter);
    });
    // The instance map's around-data request: the world's own answer, then the instance.
    GameServerStandIn::Script around = server.ScriptOf(kReqAroundData);
    server.OnFrame(kReqAroundData, [record, around, clock](GameServerStandIn& s, const Frame& f) {
        if (around) around(s, f);
        int32_t entered = 0;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // The pending mark is used up by the first request after an entry. Later around-data
            // requests get only the earlier script's answer and do not restart the fight.
            if (!record->entering) return;
            record->entering = false;
            record->inside = true;
            entered = record->entered;
        }
        // One reading serves the heartbeat, the entry's start time and the fight's start, so they
        // cannot disagree. The entry carries whole seconds: 5999 ms is sent as 5.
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
        bool played = false;
        {
            std::lock_guard<std::mutex> g(record->lock);
            played = PlayedHere(*record);
            if (played) {
                // Every entry into 10101 starts afresh: first wave, full hp and no cards taken.
                // The hp list has to be refilled before FillWave reads it.
                record->wave = 1;
                record->ended = false;
                record->startMs = nowMs;
                record->cards.clear();
                record->hp.clear();
                for (const Played::Spawn& sp : Played::kSpawns) record->hp.push_back(sp.hp);
                FillWave(*record, 1, entry.mutable_monstermsg());
            }
        }
        if (!played) *entry.add_monstermsg() = Wave(0);
        s.SendMessage(kEnterInstanceReply, entry);
        if (played) SendSpawns(s, 1);
    });
    server.OnFrame(InstanceSession::kQuitMap, [record](GameServerStandIn& s, const Frame& f) {
        bool wasInside = false;
        // The answer for a quit outside an instance, including a second quit in a row, because the
        // first one clears inside.
        std::array<int32_t, 3> back{1, 0, 0};
        {
            std::lock_guard<std::mutex> g(record->lock);
            record->requests.push_back({f.id, f.payload});
            wasInside = record->inside;
            record->inside = false;
            if (wasInside) back = record->cameFrom;
        }
        // Out of an instance: back where the player stood before it (other maps quit to map 1).
        if (wasInside) MapSession::Entered(s, back[0], back[1], back[2]);
        M::S_QUIT_MAP quit;
        quit.set_mapid(back[0]);
        s.SendMessage(kQuitMapReply, quit);
    });
}

// The won end of 10101, sent with the last kill: stars by the time taken.
void SendEnd(GameServerStandIn& s, int32_t stars, int32_t seconds) {
    M::S_BATTLE_RESULT result;
    M::BattleResultMsg* r = result.mutable_resultmsg();
    r->set_iswin(1);
    r->set_valuation(stars);
    r->set_costtime(seconds);
    r->set_getexp(Played::kExp);
    r->set_getmoney(Played::kGold);
    // The whole table counts as killed, because the end is reached only when no spawn of the last
    // wave is left.
    r->set_killnum(int32_t(std::size(Played::kSpawns)));
    M::InsDropMsg* drop = r->add_insdroplist();
    drop->set_itemid(1006);
    drop->set_num(1);
    s.SendMessage(kCopyBattleResult, result);
    // The end's gold and experience are the role's from here on, synced as credited.
    BagSession::Credit(s, BagSession::kKeyGold, Played::kGold);
    WorldSession::LifeFor(s)->GrantExp(s, Played::kExp);
}

// Each limit reached costs one star, and a time exactly on a limit already loses it: reaching two
// limits leaves 1 star.
int32_t StarsFor(int32_t seconds) {
    int32_t stars = 3;
    for (int32_t limit : Played::kStarLimits)
        if (seconds >= limit) --stars;
    return stars;
}

// A skill release inside 10101: the blow lands on the monster it names (else the first alive of
// the wave); its death counts, and the wave's last death brings the next wave or the end.
void Hit(GameServerStandIn& s, const std::shared_ptr<InstanceSession::Record>& record, const Frame& f,
         const InstanceSession::ServerClock& clock) {
    // The outcome is worked out under the lock into locals and messages, then sent once the lock
    // is released.
    M::C_RELEASE_SKILL req;
    if (!Parse(req, f)) return;
    int32_t target = -1, hpLeft = 0, wave = 0, nextWave = 0, killed = 0, stars = 0, seconds = 0;
    bool died = false, ended = false;
    M::S_SYN_INS_MONS_KILL_NUM kills;
    M::S_SYN_INS_MONS_SEQ next;
    {
        std::lock_guard<std::mutex> g(record->lock);
        InstanceSession::Record& r = *record;
        // After the end, further releases get no answer, so the result and its rewards go out once
        // per run.
        if (r.ended) return;
        wave = r.wave;
        // Compares with the local wave, not r.wave, which may move on further down.
        const auto alive = [&](size_t i) { return Played::kSpawns[i].wave == wave && r.hp[i] > 0; };
        // Named targets are tried in the order given, skipping dead monsters and those of other
        // waves. The target < 0 condition stops at the first match, so one release hurts one
        // monster.
        for (const std::string& id : req.targetid())
            for (size_t i = 0; i < r.hp.size() && target < 0; ++i)
                if (alive(i) && id == InstanceSession::SpawnFighter(i)) target = int32_t(i);
        for (size_t i = 0; i < r.hp.size() && target < 0; ++i)
            if (alive(i)) target = int32_t(i);
        if (target < 0) return;
        // Clamped at 0, so a blow larger than the hp left still meets the test for death below.
        // The reply reports the full blow as damage either way.
        r.hp[size_t(target)] = std::max(0, r.hp[size_t(target)] - Played::kBlow);
        hpLeft = r.hp[size_t(target)];
        died = hpLeft == 0;
        bool waveLeft = false;
        // killed runs over all waves, while waveLeft looks at the current one only.
        for (size_t i = 0; i < r.hp.size(); ++i) {
            if (r.hp[i] <= 0) ++killed;
            waveLeft = waveLeft || alive(i);
        }
        if (died) {
            kills.set_monseq(wave);
            FillWave(r, wave, kills.mutable_monstermsg());
            kills.set_killmonstotalnum(killed);
            // Integer division drops any remainder. The number is only for display: the experience
            // itself is credited once, in SendEnd.
            kills.set_expnum(Played::kExp / int32_t(std::size(Played::kSpawns)));
            if (!waveLeft && wave < Played::kWaves) {
                // Advanced under the lock, so the next release already aims at the new wave.
                nextWave = r.wave = wave + 1;
                next.set_monsseq(nextWave);
                FillWave(r, nextWave, next.mutable_monstermsg());
            } else if (!waveLeft) {
                const int64_t nowMs = clock ? clock() : s.NowMs();
                // A clock that has gone backwards counts as 0 seconds, and part seconds are
                // dropped: 59999 ms gives 59.
                seconds = int32_t(std::max<int64_t>(0, nowMs - r.startMs) / 1000);
                stars = StarsFor(seconds);
                // Setting this both stops further blows and opens the card requests.
                r.ended = ended = true;
                r.stars = stars;
                r.costSeconds = seconds;
            }
        }
    }
    M::S_RELEASE_SKILL reply;
    auto* result = reply.mutable_skillresult();
    result->set_atkfighterid(req.attackid());
    result->set_skillid(req.skillid());
    auto* effect = result->add_skilleffect();
    effect->set_targetfighterid(InstanceSession::SpawnFighter(size_t(target)));
    effect->set_dmg(Played::kBlow);
    effect->set_hp(hpLeft);
    // The blow's result goes first, then the death, the kill count, and last either the next wave
    // or the end.
    s.SendMessage(kReleaseSkillResult, reply);
    if (!died) return;
    M::S_MONSTER_DEAD dead;
    dead.set_figherid(InstanceSession::SpawnFighter(size_t(target)));
    dead.set_killerid(req.attackid());
    dead.set_scenemonsterid(Played::kSpawns[size_t(target)].row);
    s.SendMessage(kMonsterDead, dead);
    s.SendMessage(kKillNum, kills);
    if (nextWave > 0) {
        s.SendMessage(kMonsSeq, next);
        SendSpawns(s, nextWave);
    }
    if (ended) SendEnd(s, stars, seconds);
}

void InstallPlay(GameServerStandIn& server, const std::shared_ptr<InstanceSession::Record>& record,
                 InstanceSession::ServerClock clock) {
    // Releases outside 10101 keep the fight installed before this session.
    GameServerStandIn::Script fight = server.ScriptOf(InstanceSession::kReleaseSkill);
    server.OnFrame(InstanceSession::kReleaseSkill, [record, fight, clock](GameServerStandIn& s, const Frame& f) {
        bool here = false;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // The lock must be released before Hit is called, because Hit takes the same
            // non-recursive mutex.
            here = record->inside && PlayedHere(*record);
        }
        if (!here) {
            if (fight) fight(s, f);
            return;
        }
        Hit(s, record, f, clock);
    });
    server.OnFrame(InstanceSession::kGetCardReward, [record](GameServerStandIn& s, const Frame& f) {
        M::C_GET_INSTANCE_CARDREWARD req;
        {
            std::lock_guard<std::mutex> g(record->lock);
            record->requests.push_back({f.id, f.payload});
            // Cards open only after the fight has ended. The range check also protects the
            // kCardItems lookup below; a refused request gets no answer.
            if (!Parse(req, f) || !record->ended || req.pos() < 0 ||
                req.pos() >= int32_t(std::size(Played::kCardItems)))
                return;
            // A position pays once per run; asking for it again is ignored until a new entry into
            // 10101 clears the list.
            for (int32_t asked : record->cards)
                if (asked == req.pos()) return;
            record->cards.push_back(req.pos());
        }
        M::S_GET_INSTANCE_CARDREWARD reply;
        reply.set_itemid(Played::kCardItems[req.pos()][0]);
        reply.set_itemnum(Played::kCardItems[req.pos()][1]);
        reply.set_pos(req.pos());
        s.SendMessage(kCardReward, reply);
    });
}

}  // namespace

// The handlers share ownership of the record, so it lives as long as any of them does. The clock
// is copied for the entry handlers first and moved only at its last use.
std::shared_ptr<InstanceSession::Record> InstanceSession::Install(GameServerStandIn& server, ServerClock clock) {
    auto record = std::make_shared<Record>();
    InstallEntry(server, record, clock);
    InstallPlay(server, record, std::move(clock));
    // Takes the lock itself, so handlers call it before opening their own locked scope; calling it
    // inside one would deadlock.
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
        // The replies to this request, the sweep and the purchase use the request's id plus one.
        s.SendMessage(kReqInstanceData + 1, reply);
    });
    server.OnFrame(kInstanceSweep, [record, note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_INSTANCE_SWEEP req;
        if (!Parse(req, f)) return;
        M::S_INSTANCE_SWEEP reply;
        reply.set_instanceid(req.instanceid());
        // One message per run, numbered from 1; with times at 0 the reply has no runs and nothing
        // is credited.
        for (int32_t run = 1; run <= req.times(); ++run) {
            auto* r = reply.add_instancesweepmsg();
            r->set_nowtimes(run);
            r->set_getexp(kSweepExp);
            r->set_getmoney(kSweepGold);
            // Item 1006 is listed twice as separate entries, so a run gives two of it.
            for (int32_t item : {1006, 1001, 1006}) {
                auto* it = r->add_sweepitem();
                it->set_itemid(item);
                it->set_itemnum(1);
            }
            // Each run's card flip: the first of the instance's cards.
            auto* flip = r->add_fanpaiitem();
            flip->set_itemid(kCardItems[0][0]);
            flip->set_itemnum(kCardItems[0][1]);
        }
        M::S_SYN_INS_TIMES times;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Three runs on top of one already used make 4, which the times message below carries.
            record->used += req.times();
            *times.mutable_pitmsg() = Times(*record);
        }
        s.SendMessage(kInstanceSweep + 1, reply);
        s.SendMessage(3216, times);
        // The runs' gold and experience credited and synced.
        if (req.times() > 0) {
            // Widened to 64 bits before multiplying, so a large number of runs does not overflow
            // an int32_t.
            BagSession::Credit(s, BagSession::kKeyGold, int64_t(kSweepGold) * req.times());
            WorldSession::LifeFor(s)->GrantExp(s, int64_t(kSweepExp) * req.times());
        }
    });
    server.OnFrame(kBuyInsTimes, [record, note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_BUY_INS_TIMES reply;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // The request's fields are not read: each request adds exactly one bought attempt.
            ++record->bought;
            *reply.mutable_pitmsg() = Times(*record);
        }
        s.SendMessage(kBuyInsTimes + 1, reply);
    });
    return record;
}

}  // namespace peers
