/*
 * Plays the world around the player on a GameServerStandIn: surroundings, one scripted kill with
 * its drops, and a shared set of living monsters. Install registers the frame handlers, whose
 * once-only progress sits in a State they share: surroundings on map 1 come first, the next
 * position report brings the drops, and fetch requests are then granted. The monsters live in a
 * Life, looked up by server address so that other sessions reach the same one through LifeFor or
 * LifeOf. Delayed returns run on a detached thread that shares Life::State and ends when the
 * Keeper goes. Both states have their own mutex, and callbacks into other sessions are made with
 * the Life's lock released.
 */
#include "peers/gameserver/WorldSession.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string_view>
#include <thread>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

constexpr int32_t kSynPath = 2002, kSynPos = 2004, kAroundData = 2005, kEnterView = 2006;
constexpr int32_t kSynPropertyNew = 4004, kTailLevelProperty = 36;
// The map the first surroundings (the demo monster, the players near the spawn point) are on.
constexpr int32_t kMonsterMap = 1;
constexpr int32_t kKillDrop = 3010, kFetchReward = 3011, kFetchRewardReply = 3012, kRemoveDrop = 3014;

template <class M>
M Parse(const GameServerStandIn::Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

// Progress of one Install call, held by shared pointer in its handlers. The lock covers aroundSent
// and the record's contents; the living monsters are kept apart, under the lock of Life::State.
struct State {
    std::mutex lock;
    std::shared_ptr<WorldSession::Record> record = std::make_shared<WorldSession::Record>();
    bool aroundSent = false;
};

using Monster = WorldSession::Life::Monster;
using Clock = std::chrono::steady_clock;

// Adds one living monster to the message, taking its monster id and position from the kSpots entry
// of its row. A row without an entry leaves those fields unset, unless the fighter is the first
// monster, which gets them below.
void AddMonster(Com::Message::S_SYN_AROUND_DATA& around, const Monster& m) {
    auto* msg = around.add_monsterlist();
    msg->set_fighterid(m.fighterId);
    msg->set_objectid(m.sceneMonsterId);
    for (const WorldSession::Spot& spot : WorldSession::kSpots)
        if (spot.sceneMonsterId == m.sceneMonsterId) {
            msg->set_monsterid(spot.monsterId);
            msg->set_posx(spot.posX);
            msg->set_posy(spot.posY);
        }
    // The first monster of map 1 stands where the world has always shown it.
    if (m.fighterId == WorldSession::kMonster.fighterId) {
        // Runs after the spot loop so that it wins over it. With row 1150, the loop would place
        // the first monster at 500, 750, and these lines put it back at 1100, 1000. With the
        // default row 1001, which no spot has, they are the sole source of the position.
        msg->set_monsterid(WorldSession::kMonster.monsterId);
        msg->set_posx(WorldSession::kMonster.posX);
        msg->set_posy(WorldSession::kMonster.posY);
    }
    msg->set_hp(m.hp);
}

// The lives of the worlds by server, for the sessions installed on top.
std::mutex gLivesLock;
// Weak pointers, so the map does not keep a Life going: it lasts as long as someone holds what
// LifeFor returned. An expired entry stays in the map until LifeFor fills it again for the same
// address.
std::map<const GameServerStandIn*, std::weak_ptr<WorldSession::Life>> gLives;

}  // namespace

// Everything a Life knows, behind one mutex that is not recursive: code holding the lock must not
// call the public Life methods, which take it themselves. It is shared by the Life, the Keeper and
// the waiting thread, so it outlives whichever of them goes first.
struct WorldSession::Life::State {
    mutable std::mutex lock;
    std::condition_variable wake;
    std::vector<Monster> living;
    bool respawn = false;
    int32_t playerMap = 1;
    int32_t made = 0, respawns = 0;
    // Map 1 counts as visited from the start because its monster is put in by LifeFor or Install;
    // otherwise the first later request for map 1 would make a second one.
    std::vector<int32_t> mapsVisited{1};
    std::vector<std::function<void(GameServerStandIn&, int32_t)>> killListeners;
    std::function<void(GameServerStandIn&, int64_t)> expGrant;
    std::function<int32_t()> level;
    // Monsters due back later (their respawn time not yet over), for the waiting thread.
    struct Due {
        Clock::time_point at;
        Spot spot;
    };
    std::vector<Due> due;
    GameServerStandIn* server = nullptr;
    bool waiting = false, stopping = false;

    // A new monster of a spot, alive; called under the lock.
    Monster Make(const Spot& spot) {
        // The counter runs over all spots and never goes back, so a returning monster gets a fresh
        // id and late messages about the dead one cannot hit it. If map 2's monster is the first
        // one made it is "m_1150_1", and its successor could be "m_1150_2".
        Monster m{"m_" + std::to_string(spot.sceneMonsterId) + "_" + std::to_string(++made), spot.sceneMonsterId,
                  spot.mapId, kMonsterHp};
        living.push_back(m);
        return m;
    }
    // A monster back at its spot: into view when the player is on its map. Under the lock.
    void Back(GameServerStandIn& s, const Spot& spot) {
        // The monster joins the living and is counted even when the player is elsewhere; in that
        // case nothing is sent, and the next around-data request for its map shows it.
        const Monster m = Make(spot);
        ++respawns;
        if (playerMap != spot.mapId) return;
        Com::Message::S_SYN_AROUND_DATA around;
        around.set_mapid(spot.mapId);
        AddMonster(around, m);
        s.SendMessage(kAroundData, around);
    }
};

namespace {

// Ends the waiting thread when the server lets its scripts go (they hold the keeper).
struct Keeper {
    explicit Keeper(std::shared_ptr<WorldSession::Life::State> s) : state(std::move(s)) {}
    Keeper(const Keeper&) = delete;
    Keeper& operator=(const Keeper&) = delete;
    std::shared_ptr<WorldSession::Life::State> state;
    // Sets the flag under the lock, so the waiting thread sees it either at its next loop test or
    // on being woken. The thread is detached, so this destructor does not wait for it to finish.
    ~Keeper() {
        std::lock_guard<std::mutex> g(state->lock);
        state->stopping = true;
        state->wake.notify_all();
    }
};

// Brings the monsters due back at their time; sends only while the server's scripts live (it
// holds the lock while it sends, and the keeper takes the lock before the server goes).
void Wait(std::shared_ptr<WorldSession::Life::State> st) {
    std::unique_lock<std::mutex> g(st->lock);
    while (!st->stopping) {
        if (st->due.empty()) {
            st->wake.wait(g);
            continue;
        }
        // The list is unsorted, in order of death, so the earliest entry is searched for on each
        // round. Between equal times the one added first is taken.
        auto first = st->due.begin();
        for (auto it = st->due.begin(); it != st->due.end(); ++it)
            if (it->at < first->at) first = it;
        if (Clock::now() < first->at) {
            // Goes round again after any wake instead of assuming the time is over: it may be a
            // stop, a new entry that is due earlier, or a spurious wake.
            st->wake.wait_until(g, first->at);
            continue;
        }
        // Copied before the erase, which invalidates the iterator.
        const WorldSession::Spot spot = first->spot;
        st->due.erase(first);
        if (st->server) st->Back(*st->server, spot);
    }
}

}  // namespace

// Hands out a copy, so the caller can read it without the lock. The named monster is accepted on
// whatever map it lives; the player's map matters just for the fallback. When false is returned,
// *out is left untouched.
bool WorldSession::Life::Target(const std::string& named, Monster* out) const {
    std::lock_guard<std::mutex> g(state_->lock);
    for (const Monster& m : state_->living)
        if (m.fighterId == named) {
            *out = m;
            return true;
        }
    for (const Monster& m : state_->living)
        if (m.mapId == state_->playerMap) {
            *out = m;
            return true;
        }
    return false;
}

// Hit points stop at 0: 100 less a blow of 130 gives max(0, -30) = 0. A monster at 0 stays among
// the living until Died removes it. An unknown id also returns 0 but leaves *hit unwritten, so the
// return value alone does not tell the two apart.
int32_t WorldSession::Life::Hit(const std::string& fighterId, int32_t damage, Monster* hit) {
    std::lock_guard<std::mutex> g(state_->lock);
    for (Monster& m : state_->living)
        if (m.fighterId == fighterId) {
            m.hp = std::max(0, m.hp - damage);
            *hit = m;
            return m.hp;
        }
    return 0;
}

// Sets the value as given, without a lower or upper bound and without triggering a death; an
// unknown id changes nothing.
void WorldSession::Life::SetHp(const std::string& fighterId, int32_t hp) {
    std::lock_guard<std::mutex> g(state_->lock);
    for (Monster& m : state_->living)
        if (m.fighterId == fighterId) m.hp = hp;
}

// Works in three steps: remove the dead under the lock, tell the listeners without it, then take
// it again to arrange the return. Listeners therefore run before the successor exists.
void WorldSession::Life::Died(GameServerStandIn& s, const Monster& dead) {
    std::vector<std::function<void(GameServerStandIn&, int32_t)>> listeners;
    {
        std::lock_guard<std::mutex> g(state_->lock);
        auto& living = state_->living;
        const auto gone = std::remove_if(living.begin(), living.end(),
                                         [&](const Monster& m) { return m.fighterId == dead.fighterId; });
        // The fighter was already removed, so a second report of the same death ends here and
        // neither counts twice for the listeners nor brings two monsters back.
        if (gone == living.end()) return;
        living.erase(gone, living.end());
        listeners = state_->killListeners;
    }
    // Called on a copy and without the lock, because a listener may use the Life itself, for
    // example GrantExp or RoleLevel, and would otherwise block on the mutex this thread holds.
    for (const auto& heard : listeners) heard(s, dead.sceneMonsterId);
    std::lock_guard<std::mutex> g(state_->lock);
    if (!state_->respawn) return;
    // Looks for the dead monster's row. Row 1102 has a respawn time of 0 and is back before this
    // call returns; row 1150 is due 5500 ms later. A row that has no spot, such as the default
    // 1001, does not come back even with respawn on.
    for (const Spot& spot : kSpots) {
        if (spot.sceneMonsterId != dead.sceneMonsterId) continue;
        if (spot.reliveMs <= 0) {
            state_->Back(s, spot);
            return;
        }
        state_->server = &s;
        state_->due.push_back({Clock::now() + std::chrono::milliseconds(spot.reliveMs), spot});
        // One thread serves all delayed returns and is started by the first of them. It blocks on
        // the lock until this method lets go, and by then the entry is in the list.
        if (!state_->waiting) {
            state_->waiting = true;
            std::thread(Wait, state_).detach();
        }
        state_->wake.notify_all();
        return;
    }
}

// Listeners add up and cannot be removed again, so whatever they capture lives as long as the
// state. One added while a death is being announced hears of the next death, not of this one.
void WorldSession::Life::OnKill(std::function<void(GameServerStandIn&, int32_t)> listener) {
    std::lock_guard<std::mutex> g(state_->lock);
    state_->killListeners.push_back(std::move(listener));
}

// Replaces the previous grant, unlike OnKill, which collects its listeners.
void WorldSession::Life::SetExpGrant(std::function<void(GameServerStandIn&, int64_t)> grant) {
    std::lock_guard<std::mutex> g(state_->lock);
    state_->expGrant = std::move(grant);
}

// Copies the function under the lock and calls it outside, so that the grant may use the Life in
// turn. Without a grant set, the amount is dropped silently.
void WorldSession::Life::GrantExp(GameServerStandIn& s, int64_t amount) {
    std::function<void(GameServerStandIn&, int64_t)> grant;
    {
        std::lock_guard<std::mutex> g(state_->lock);
        grant = state_->expGrant;
    }
    if (grant) grant(s, amount);
}

void WorldSession::Life::SetLevelOf(std::function<int32_t()> level) {
    std::lock_guard<std::mutex> g(state_->lock);
    state_->level = std::move(level);
}

// The level is asked for afresh at each call, with the lock released for the same reason as in
// GrantExp.
int32_t WorldSession::Life::RoleLevel() const {
    std::function<int32_t()> level;
    {
        std::lock_guard<std::mutex> g(state_->lock);
        level = state_->level;
    }
    return level ? level() : 0;
}

// Stays 1 unless respawn is on, since the handler that follows the player's map is installed just
// for that option.
int32_t WorldSession::Life::PlayerMap() const {
    std::lock_guard<std::mutex> g(state_->lock);
    return state_->playerMap;
}

int32_t WorldSession::Life::Respawns() const {
    std::lock_guard<std::mutex> g(state_->lock);
    return state_->respawns;
}

// Gives null both for a server never seen and for one whose Life has expired; it never makes one.
std::shared_ptr<WorldSession::Life> WorldSession::LifeOf(const GameServerStandIn& server) {
    std::lock_guard<std::mutex> g(gLivesLock);
    const auto it = gLives.find(&server);
    return it == gLives.end() ? nullptr : it->second.lock();
}

// Looking up and creating happen under one lock, so two callers for the same server get the same
// Life. The caller has to keep the returned pointer, as the map holds a weak one.
std::shared_ptr<WorldSession::Life> WorldSession::LifeFor(GameServerStandIn& server) {
    std::lock_guard<std::mutex> g(gLivesLock);
    std::weak_ptr<Life>& known = gLives[&server];
    if (std::shared_ptr<Life> life = known.lock()) return life;
    auto state = std::make_shared<Life::State>();
    // The fallback row is the monster's own id, 1001, on map 1. Install replaces this entry but
    // keeps the Life object, so a session that fetched it earlier stays connected.
    state->living.push_back({kMonster.fighterId, kMonster.monsterId, 1, kMonsterHp});
    auto life = std::make_shared<Life>(state);
    known = life;
    return life;
}

namespace {

void FillPlayer(Com::Message::PlayerDataMsg& p, const WorldSession::Player& who, int level) {
    p.set_fighterid(who.fighterId);
    p.set_name(who.name);
    p.set_career(who.career);
    p.set_posx(who.posX);
    p.set_posy(who.posY);
    // The end of the move equals the position, which shows the player standing still.
    p.set_moveendposx(who.posX);
    p.set_moveendposy(who.posY);
    p.set_hp(who.hp);
    p.set_maxhp(who.maxHp);
    p.set_level(level);
    // The team stand-in knows the first player by his player id.
    if (std::string_view(who.fighterId) == WorldSession::kPlayer.fighterId) p.set_playerid(2002);
}

// Sends the fixed opening scene of map 1. The monster is described from constants with full hit
// points, not read from the Life, and the followers are added just on request.
void SendAround(GameServerStandIn& s, int32_t sceneMonsterId, bool followers) {
    Com::Message::S_SYN_AROUND_DATA around;
    around.set_mapid(1);
    AddMonster(around, {WorldSession::kMonster.fighterId, sceneMonsterId, 1, WorldSession::kMonsterHp});
    FillPlayer(*around.add_playerlist(), WorldSession::kPlayer, 10);
    if (followers) {
        const WorldSession::Follower& p = WorldSession::kPartner;
        auto* partner = around.add_partnerlist();
        partner->set_fighterid(p.fighterId);
        partner->set_objectid(p.row);
        partner->set_partnerid(p.row);
        partner->set_ownerid(LoginSession::kFighterId);
        partner->set_posx(p.posX);
        partner->set_posy(p.posY);
        partner->set_hp(p.hp);
        partner->set_maxhp(p.hp);
        const WorldSession::Follower& m = WorldSession::kSummon;
        auto* summon = around.add_summonmonsterlist();
        summon->set_fighterid(m.fighterId);
        summon->set_objectid(m.row);
        summon->set_ownerid(LoginSession::kFighterId);
        summon->set_posx(m.posX);
        summon->set_posy(m.posY);
        summon->set_hp(m.hp);
        summon->set_maxhp(m.hp);
    }
    s.SendMessage(kAroundData, around);
    // Sent after the surroundings, in this order: the newcomer at level 5, then the first player
    // once more, now at level 11 instead of the 10 given above. That second showing has the same
    // fighter id, so it is an update of a known player.
    for (const auto& [who, level] : {std::pair{WorldSession::kNewcomer, 5}, std::pair{WorldSession::kPlayer, 11}}) {
        Com::Message::S_SOME_BODY_ENTER_VIEW enter;
        FillPlayer(*enter.mutable_playermsg(), who, level);
        s.SendMessage(kEnterView, enter);
    }
}

void SendTailLevel(GameServerStandIn& s) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    auto* e = sync.add_propertylist();
    e->set_key(kTailLevelProperty);
    e->set_value(WorldSession::kTailLevel);
    s.SendMessage(kSynPropertyNew, sync);
}

// Announces two drops of the first monster: 50 of the money type and one item 1001. Their ids are
// those the fetch handler accepts. Just the message goes out; the monster in the Life is not
// touched.
void SendKill(GameServerStandIn& s) {
    Com::Message::S_KILL_MONS_DROP drop;
    drop.set_ismine(1);
    auto* money = drop.add_droplist();
    money->set_dropid(WorldSession::kDropIds[0]);
    money->set_id(0);
    money->set_type(1);
    money->set_num(50);
    money->set_fighterid(WorldSession::kMonster.fighterId);
    auto* item = drop.add_droplist();
    item->set_dropid(WorldSession::kDropIds[1]);
    item->set_id(1001);  // 小还丹
    item->set_type(6);
    item->set_num(1);
    item->set_fighterid(WorldSession::kMonster.fighterId);
    s.SendMessage(kKillDrop, drop);
}

}  // namespace

std::shared_ptr<WorldSession::Record> WorldSession::Install(GameServerStandIn& server) {
    return Install(server, kMonster.monsterId);
}

// Row 0 is the same as giving no row: the Options version then falls back to the monster's own.
std::shared_ptr<WorldSession::Record> WorldSession::Install(GameServerStandIn& server, int32_t sceneMonsterId) {
    Options options;
    options.sceneMonsterId = sceneMonsterId;
    return Install(server, options);
}

std::shared_ptr<WorldSession::Record> WorldSession::Install(GameServerStandIn& server, Options options) {
    auto state = std::make_shared<State>();
    const int32_t sceneMonsterId = options.sceneMonsterId != 0 ? options.sceneMonsterId : kMonster.monsterId;
    // Takes over a Life that another session may already have asked for, so that its listeners and
    // grants stay in place.
    std::shared_ptr<Life> life = LifeFor(server);
    std::shared_ptr<Life::State> lifeState = life->state_;
    {
        std::lock_guard<std::mutex> g(lifeState->lock);
        lifeState->respawn = options.respawn;
        // Replaces whatever was living with the one monster, under the same fighter id but with
        // the chosen row. From then on Died looks up its return by that row.
        lifeState->living.assign(1, {kMonster.fighterId, sceneMonsterId, 1, kMonsterHp});
    }
    auto keeper = std::make_shared<Keeper>(lifeState);
    // A later around-data request (another map entered, or map 1 again) shows the monsters alive
    // there; a map's spots fill at its first visit.
    std::function<void(GameServerStandIn&, int32_t)> laterAround;
    if (options.respawn)
        laterAround = [life, lifeState, keeper](GameServerStandIn& s, int32_t mapId) {
            std::lock_guard<std::mutex> g(lifeState->lock);
            lifeState->playerMap = mapId;
            auto& visited = lifeState->mapsVisited;
            if (std::find(visited.begin(), visited.end(), mapId) == visited.end()) {
                // Filled once per map: the first visit to map 2 makes the monster of row 1150.
                // Later visits show just what is alive, so a monster killed there stays away until
                // it is due.
                visited.push_back(mapId);
                for (const Spot& spot : kSpots)
                    if (spot.mapId == mapId) lifeState->Make(spot);
            }
            Com::Message::S_SYN_AROUND_DATA around;
            around.set_mapid(mapId);
            for (const Life::Monster& m : lifeState->living)
                if (m.mapId == mapId) AddMonster(around, m);
            // A map where nothing lives gets no message from here.
            if (around.monsterlist_size() > 0) s.SendMessage(kAroundData, around);
        };
    MapSession::Install(server, [state, sceneMonsterId, followers = options.followers, life](GameServerStandIn& s) {
        (void)life;  // kept alive with the server's scripts
        // Map 1's surroundings belong to map 1 alone.
        if (MapSession::MapOf(s) != kMonsterMap) return;
        std::lock_guard<std::mutex> g(state->lock);
        if (state->aroundSent) return;
        // Set on map 1 alone, since the check above returns first elsewhere; a session that begins
        // on another map still gets the scene later. It also arms the kill in the position
        // handler.
        state->aroundSent = true;
        SendTailLevel(s);
        SendAround(s, sceneMonsterId, followers);
    }, std::move(laterAround));
    server.OnFrame(kSynPath, [state](GameServerStandIn&, const GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_SYN_PATH>(f);
        std::lock_guard<std::mutex> g(state->lock);
        // One entry per message, with the points in the order received.
        state->record->paths.emplace_back(msg.path().begin(), msg.path().end());
    });
    server.OnFrame(kSynPos, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_SYN_POS>(f);
        std::lock_guard<std::mutex> g(state->lock);
        state->record->positions.emplace_back(msg.posx(), msg.posy());
        // The first move after the surroundings arrived kills the monster.
        if (state->aroundSent && !state->record->dropped) {
            // Set before sending, so the monster drops once per Install however many positions
            // follow. Reports that come before the surroundings are recorded but do not kill.
            state->record->dropped = true;
            SendKill(s);
        }
    });
    // Grants the requested drops that exist and were not picked before, and answers with just
    // those. Each granted id is noted inside the loop, so "d_1" named twice in one request is
    // granted once.
    server.OnFrame(kFetchReward, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        const auto msg = Parse<Com::Message::C_FETCH_KILL_MONS_REWARD>(f);
        Com::Message::S_FETCH_KILL_MONS_REWARD reply;
        {
            std::lock_guard<std::mutex> g(state->lock);
            for (const std::string& id : msg.id()) {
                bool known = false;
                for (const char* d : kDropIds) known = known || id == d;
                bool again = false;
                for (const std::string& p : state->record->picked) again = again || p == id;
                if (!known || again) continue;
                state->record->picked.push_back(id);
                reply.add_dropinfo()->set_dropid(id);
            }
        }
        // No reply goes out when nothing was granted. The lock is already released here, as the
        // reply is a local message.
        if (reply.dropinfo_size() > 0) s.SendMessage(kFetchRewardReply, reply);
    });
    // S_REMOVE_DROP is the server's answer to a drop nobody took; the session never sends it
    // by itself (kRemoveDrop kept for the tests that script it).
    (void)kRemoveDrop;
    // The same object the handlers go on filling, not a snapshot.
    return state->record;
}

}  // namespace peers
