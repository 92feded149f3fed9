/*
 * Plays the server for the arena ladder and the three matched PvP modes. Install's handlers share
 * a Record whose flags carry a fight from step to step, while the own rank sits in a Ladder held
 * by the server. A matched fight runs from the enter request over the map entry and the
 * surroundings request to the first position report, which wins it. An arena fight takes the same
 * map but is decided by skill releases or by giving up, and ends in PushFightResult. Sessions
 * whose scripts are extended here must be installed first.
 */
#include "peers/gameserver/PvpSession.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/pvp.pb.h"
#include "protocol/proto/rank.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/war_band.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

template <class T>
bool Parse(T& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // The earlier script is taken at the time of this call and kept in the new handler. Without
    // it, the surroundings, position, map entry and shop log requests would lose the handling
    // another session gave them.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

// Everything is derived from the rank, so the same rank gives the same opponent in each list: rank
// 105 has combat power 1105, player id 2105, career 1 and pet 7105.
void Opponent(M::PlayerArenaMessage* m, int32_t idx) {
    m->set_id(idx);
    m->set_arenarankidx(idx);
    m->set_level(30);
    m->set_combatpower(1000 + idx);
    m->set_petcombatpower(100 + idx);
    // The rank passed in is compared, after any shift by the caller. The early return leaves
    // player id, name, career and pet unset for the monster.
    if (idx == PvpSession::kOpponents[2]) {
        m->set_monsterid(PvpSession::kMonster);  // an arena monster: its name comes from config
        return;
    }
    m->set_playerid(2000 + idx);
    m->set_name("对手" + std::to_string(idx));
    m->set_career(1 + idx % 3);
    m->set_sex(1);
    auto* pet = m->add_arenapetmap();
    pet->set_key(7000 + idx);
    pet->set_value(1);
}

// The own ladder rank as the server holds it: a won fight moves it up to the opponent's.
struct Ladder {
    // Guards selfIdx alone and is separate from the Record's lock.
    std::mutex lock;
    int32_t selfIdx = PvpSession::kSelfIdx;
};

int32_t SelfIdx(GameServerStandIn& s) {
    // The rank hangs on the server and not on Install's Record, because SendFullArenaInfo and
    // PushFightResult are given only the server.
    std::shared_ptr<Ladder> l = s.Shared<Ladder>();
    std::lock_guard<std::mutex> g(l->lock);
    return l->selfIdx;
}

// Callers pass the smaller of the present rank and kSelfIdx as the best rank, since a smaller
// number stands higher on the ladder.
void OwnRecord(M::PlayerArenaInfoMessage* r, int32_t maxIdx) {
    r->set_arenamaxidx(maxIdx);
    r->set_arenacnt(PvpSession::kArenaCnt);
    r->set_arenapt(250);
    r->set_petcombatpowerdef(300);
    auto* def = r->add_arenapetdefmap();
    def->set_key(PvpSession::kDefencePet);
    def->set_value(1);
}

// The arena info of a request type: new opponents (2) are the next ones up the ladder; a
// purchase (3) carries only its count.
M::S_PLAYER_ARENA_INFO ArenaInfo(int32_t type, int32_t cnt, int32_t selfIdx) {
    M::S_PLAYER_ARENA_INFO reply;
    reply.set_type(type);
    reply.set_selfidx(selfIdx);
    // Returns before the opponents and the own record are filled; cnt is not used for the other
    // types.
    if (type == 3) {
        reply.set_cnt(cnt);
        return reply;
    }
    // Negative because up the ladder means smaller numbers: an opponent at rank 110 would be
    // replaced by the one at 105.
    const int32_t shift = type == 2 ? -5 : 0;
    for (int32_t idx : PvpSession::kOpponents) Opponent(reply.add_arenalist(), idx + shift);
    OwnRecord(reply.mutable_playerarenainfo(), std::min(selfIdx, PvpSession::kSelfIdx));
    return reply;
}


// A matched-mode ranking of 20 rows (war bands in mode 2), the own entry at rank 50.
M::S_GET_PVP_RANK PvpRank(int32_t type) {
    M::S_GET_PVP_RANK reply;
    reply.set_type(type);
    for (int32_t r = 1; r <= 20; ++r) {
        M::RankMsg* row = reply.add_ranklist();
        row->mutable_basemsg()->set_rank(r);
        row->mutable_basemsg()->set_playerid(3000 + r);
        row->mutable_basemsg()->set_playername("高手" + std::to_string(r));
        row->mutable_basemsg()->set_career(1 + r % 3);
        // Falls by 50 a row, from 2550 at rank 1 to 1600 at rank 20, so the own entry's 1200 at
        // rank 50 stays below the listed rows.
        row->set_value(2600 - r * 50);
        // Mode 2 fills both lists, the players' rows and the war bands; the other modes leave the
        // band list empty.
        if (type != 2) continue;
        M::WarBandRankMsg* band = reply.add_warbandranklist();
        band->set_rank(r);
        band->set_warbandid(600 + r);
        band->set_name("战队" + std::to_string(r));
        band->set_playername("队长" + std::to_string(r));
        band->set_totalpoint(2600 - r * 50);
        band->set_totalcombat(30000 - r * 100);
    }
    M::RankMsg* own = reply.mutable_playerrankmsg();
    own->mutable_basemsg()->set_rank(50);
    own->mutable_basemsg()->set_playername("player01");
    own->set_value(1200);
    return reply;
}

// The match made for a mode: opponents on side 2, and for the three-player modes two mates on
// side 1 beside the own player.
M::S_SYN_MATE_SUCCESS MateSuccess(int32_t type) {
    M::S_SYN_MATE_SUCCESS made;
    made.set_type(type);
    made.set_opt(PvpSession::kMateOpt);
    made.set_roomid(PvpSession::kMateRoom);
    // Mode 1 makes one competitor for each side, the other modes three. Side 1 is filled in full
    // here; EnterReply later drops those for whom the own side has no room.
    const int32_t bySide = type == 1 ? 1 : 3;
    for (int32_t side : {1, 2})
        for (int32_t i = 0; i < bySide; ++i) {
            M::BasePlayerMsg1* p = made.add_competitor();
            // Side and position make the id unique within a match: the second competitor of side 2
            // is 4021. Nothing is random, so a second call for the same mode gives the same
            // people.
            p->set_playerid(4000 + side * 10 + i);
            p->set_name((side == 1 ? "队友" : "对手") + std::to_string(i));
            p->set_level(40);
            p->set_career(1 + i % 3);
            p->set_opt(side);
        }
    return made;
}

constexpr int32_t kEnterMap = 2012, kReqAroundData = 2013, kSynPos = 2004, kBattleResult = 3008, kSynProperty = 4004;
constexpr int32_t kPvpPointKey = 221, kEnterInstanceReply = 3212, kArenaBattleType = 16, kAroundDataPush = 2005;
constexpr int32_t kReleaseSkill = 3002, kReleaseSkillResult = 3005, kMonsterDead = 3006;
constexpr int32_t kReqEnterMap = 2001, kSynFighterHp = 3015;
// Where the battle map's entries put the player (grid units).
constexpr int32_t kBattleX = 500, kBattleY = 500;

// The opponent's copy, the hits and the death message must all carry this same id, or the client
// could not tell that they concern one fighter.
std::string FoeFighter(int32_t idx) { return "arena-" + std::to_string(idx); }

// The pointer leads into the constant kFoes table, so callers may go on using it after they
// release the Record's lock. Null means that no opponent holds this rank.
const PvpSession::Foe* FoeAt(int32_t idx) {
    for (const PvpSession::Foe& f : PvpSession::kFoes)
        if (f.idx == idx) return &f;
    return nullptr;
}

// hpLeft is the target's remaining hit points after the blow, not a difference; the caller has
// already taken dmg off and stopped at 0.
void SendHit(GameServerStandIn& s, const std::string& attacker, int32_t skillId, const std::string& target,
             int32_t dmg, int32_t hpLeft) {
    M::S_RELEASE_SKILL reply;
    M::SkillResultMsg* result = reply.mutable_skillresult();
    result->set_atkfighterid(attacker);
    result->set_skillid(skillId);
    M::SkillEffectMsg* effect = result->add_skilleffect();
    effect->set_targetfighterid(target);
    effect->set_dmg(dmg);
    effect->set_hp(hpLeft);
    s.SendMessage(kReleaseSkillResult, reply);
}
constexpr const char* kOwnName = "英雄";  // the login session's role

// A matched mode's battle type, as the map entry carries it.
int32_t BattleType(int32_t mode) { return 20 + mode; }

// The mode's entry: the fight's end, the own player hurt, the others of the match made at full HP.
template <class Enter>
Enter EnterReply(int32_t mode, int64_t nowMs) {
    // The entry messages of the three modes have the same fields, so one template fills them all.
    Enter reply;
    reply.set_step(1);
    reply.set_opt(PvpSession::kMateOpt);
    // The clock gives milliseconds while the message wants seconds: 5000 ms becomes 5, and
    // kFightSeconds is added to that.
    reply.set_endtime(int32_t(nowMs / 1000) + PvpSession::kFightSeconds);
    Com::Message::BasePlayerMsg1* self = reply.add_playerlist();
    self->set_playerid(int32_t(LoginSession::kPlayerId));
    self->set_name(kOwnName);
    self->set_hp(PvpSession::kSelfHp);
    self->set_maxhp(PvpSession::kMaxHp);
    self->set_combat(5000);
    self->set_opt(PvpSession::kMateOpt);
    // The own side: the player and, in the three-player modes, two of the match's mates.
    const M::S_SYN_MATE_SUCCESS made = MateSuccess(mode);
    // Places left on the own side beside the player, who has been added above: none in mode 1, two
    // in the three-player modes.
    int32_t mates = mode == 1 ? 0 : 2;
    for (const M::BasePlayerMsg1& p : made.competitor()) {
        // The counter is touched only for competitors on the own side, because && stops at the
        // first false part; opponents always pass. In a three-player mode the first two of the own
        // side are kept and the third is skipped.
        if (p.opt() == PvpSession::kMateOpt && mates-- <= 0) continue;
        M::BasePlayerMsg1* other = reply.add_playerlist();
        *other = p;
        other->set_hp(PvpSession::kMaxHp);
        other->set_maxhp(PvpSession::kMaxHp);
        other->set_combat(4800);
    }
    return reply;
}

// Picks both the message type and its id, so a new mode needs a branch here as well as a row in
// Install's table. Any mode other than 1 and 2 takes the last branch.
void SendEntry(GameServerStandIn& s, int32_t mode, int64_t nowMs) {
    if (mode == 1)
        s.SendMessage(3608, EnterReply<M::S_ENTER_HUNDUN>(mode, nowMs));
    else if (mode == 2)
        s.SendMessage(3705, EnterReply<M::S_ENTER_HZJJ>(mode, nowMs));
    else
        s.SendMessage(3804, EnterReply<M::S_ENTER_RYJJ>(mode, nowMs));
}

// The won fight: the result, then the 1v1 points risen into the next stage.
void SendWonResult(GameServerStandIn& s) {
    M::S_BATTLE_RESULT result;
    M::BattleResultMsg* r = result.mutable_resultmsg();
    r->set_iswin(1);
    r->set_beforepvppoint(PvpSession::kPointBefore);
    r->set_pvppoint(PvpSession::kPointAfter);
    r->set_pvpwinnum(1);
    s.SendMessage(kBattleResult, result);
    M::S_SYN_PROPERTY_NEW points;
    points.set_login(0);
    M::IntIntStringMsg* p = points.add_propertylist();
    p->set_key(kPvpPointKey);
    p->set_value(PvpSession::kPointAfter);
    s.SendMessage(kSynProperty, points);
}

}  // namespace

// Pushes the type 1 answer without a request: the unshifted opponents and the own record at the
// present rank. The count of 0 is not read for that type.
void PvpSession::SendFullArenaInfo(GameServerStandIn& server) { server.SendMessage(kArenaInfo + 1, ArenaInfo(1, 0, SelfIdx(server))); }

std::shared_ptr<PvpSession::Record> PvpSession::Install(GameServerStandIn& server, ServerClock clock) {
    auto record = std::make_shared<Record>();
    // An empty clock is replaced by the server's own. The surroundings handler calls it without a
    // check, so it has to be settled before the handlers copy it.
    if (!clock) clock = server.Clock();
    // Copied into the handlers, with all copies writing to the one Record. The lock is released
    // when note returns, so a handler may lock the Record again afterwards; std::mutex must not be
    // locked twice by one thread.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    server.OnFrame(kArenaInfo, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_PLAYER_ARENA_INFO req;
        if (!Parse(req, f)) return;
        // Most answers in this session use the request's id plus one; where that does not hold,
        // the id is given by a constant or a number of its own.
        s.SendMessage(kArenaInfo + 1, ArenaInfo(req.type(), req.cnt(), SelfIdx(s)));
    });
    server.OnFrame(kArenaRank, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_PLAYER_ARENA_RANK req;
        if (!Parse(req, f)) return;
        M::S_PLAYER_ARENA_RANK reply;
        reply.set_playerrank(SelfIdx(s));
        // A page of 0 or less counts as page 1, with ranks 1 to 20; page 2 begins at (2 - 1) * 20
        // + 1 = 21.
        const int32_t first = (std::max(req.page(), 1) - 1) * 20 + 1;
        for (int32_t idx = first; idx < first + 20; ++idx) Opponent(reply.add_ranklist(), idx);
        s.SendMessage(kArenaRank + 1, reply);
    });
    server.OnFrame(kArenaLog, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_PLAYER_ARENA_LOG reply;
        reply.set_type(1);
        M::PlayerArenaLogMessage* won = reply.add_winarenalog();
        won->set_defenderplayerid(2105);
        won->set_defendername("对手105");
        // The won attack moves the role up from rank 130 to 125, and the lost defence below drops
        // it from 100 to 120. The ids 2105 and 2100 are the ones Opponent gives to ranks 105 and
        // 100.
        won->set_attackeridx(125);
        won->set_attackeridxlast(130);
        won->set_updatetime(1767225000);
        M::PlayerArenaLogMessage* lost = reply.add_losearenalog();
        lost->set_attackerid(2100);
        lost->set_attackername("对手100");
        lost->set_defenderidx(120);
        lost->set_defenderidxlast(100);
        lost->set_updatetime(1767200000);
        s.SendMessage(kArenaLog + 1, reply);
    });
    server.OnFrame(kArenaPtAwd, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_PLAYER_ARENA_PTAWD req;
        if (!Parse(req, f)) return;
        M::S_PLAYER_ARENA_PTAWD reply;
        reply.set_type(req.type());
        reply.set_id(req.id());
        s.SendMessage(kArenaPtAwd + 1, reply);
    });
    server.OnFrame(kShopInfo, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        // Sent with no field set, so the request is answered but carries no shop data.
        s.SendMessage(kShopInfo + 1, M::S_GET_ARENAANDPVP_SHOP_INFO());
    });
    server.OnFrame(kGetWarBand, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        s.SendMessage(kGetWarBand + 1, M::S_GET_WAR_BAND());
    });
    server.OnFrame(kWarBandAppList, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        s.SendMessage(kWarBandAppList + 1, M::S_GET_WAR_BAND_APP_LIST());
    });
    server.OnFrame(kCorpsInfo, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_CORPS_BATTLE_INFO reply;
        reply.set_corpsnum(12);
        reply.set_winnum(3);
        reply.set_winguild("天下");
        reply.set_winguildchairman("盟主");
        reply.set_winguildlogo("guild_logo_1");
        s.SendMessage(kCorpsInfo + 1, reply);
    });
    server.OnFrame(kGetPvpRank, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_GET_PVP_RANK req;
        if (!Parse(req, f)) return;
        s.SendMessage(kGetPvpRank + 1, PvpRank(req.type()));
    });
    // The three modes' matching: the mate reply, then the match made; the clear and enter requests.
    const struct {
        int32_t type, mate, clear, enter, enterReply;
    } modes[] = {{1, 3604, 3606, 3613, 3608}, {2, 3701, 3703, 3707, 3705}, {3, 3800, 3802, 3812, 3804}};
    for (const auto& m : modes) {
        // Copied out of the table because the handlers run after Install has returned, when the
        // local array and the loop's reference no longer exist. The message ids are captured by
        // value for the same reason.
        const int32_t type = m.type;
        server.OnFrame(m.mate, [note, type, id = m.mate](GameServerStandIn& s, const Frame& f) {
            note(f);
            s.SendMessage(id + 1, M::S_HUNDUN_MATE());  // the three replies carry the same one field
            // The match follows the reply at once, with no waiting time, so a clear request cannot
            // come between the two.
            s.SendMessage(kMateSuccess, MateSuccess(type));
        });
        server.OnFrame(m.clear, [note, id = m.clear](GameServerStandIn& s, const Frame& f) {
            note(f);
            s.SendMessage(id + 1, M::S_HUNDUN_CLEAR_MATE());
        });
        server.OnFrame(m.enter, [note, record, type](GameServerStandIn& s, const Frame& f) {
            note(f);
            {
                // Only marks the mode as entering. Its entry message waits for the surroundings
                // request, and fighting goes back to 0 so that a position report sent before then
                // cannot win the new fight.
                std::lock_guard<std::mutex> g(record->lock);
                record->entering = type;
                record->fighting = 0;
                record->resultSent = false;
            }
            M::S_ENTER_MAP enter;
            enter.set_mapid(kBattleMap);
            enter.set_line(1);
            enter.set_posx(kBattleX);
            enter.set_posy(kBattleY);
            enter.set_battletype(BattleType(type));
            // The map session learns the new map and position before the client is told to go
            // there, so the client's next requests meet a session that already knows the place.
            MapSession::Entered(s, kBattleMap, kBattleX, kBattleY);
            s.SendMessage(kEnterMap, enter);
        });
    }
    // The battle map loaded: the mode's entry follows the world's surroundings.
    Extend(server, kReqAroundData, [record, clock](GameServerStandIn& s, const Frame&) {
        int32_t mode = 0;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // The swap reads the mode and clears it in one step under the lock, so a second
            // surroundings request does not send the entry again. From here on a position report
            // counts as part of the fight.
            std::swap(mode, record->entering);
            if (mode) record->fighting = mode;
        }
        // Sent after the lock's block has closed, as are the other messages of this handler.
        if (mode) SendEntry(s, mode, clock());
        bool arena = false;
        {
            std::lock_guard<std::mutex> g(record->lock);
            std::swap(arena, record->arenaEntering);
            // Skill releases are taken as arena blows only from this point, not from the challenge
            // itself, since the client still has to load the map.
            if (arena) record->arenaInside = true;
        }
        if (!arena) return;
        M::S_ENTER_INSTANCE entry;
        entry.set_instanceid(kArenaInstance);
        entry.set_starttime(int32_t(clock() / 1000));
        s.SendMessage(kEnterInstanceReply, entry);
        // The challenged opponent's copy on the arena map: the client gives the fight up under its
        // fighter id.
        const Foe* foe = nullptr;
        {
            std::lock_guard<std::mutex> g(record->lock);
            foe = FoeAt(record->arenaFoe);
        }
        if (!foe) return;
        M::S_SYN_AROUND_DATA opponent;
        M::MonsterDataMsg* m = opponent.add_monsterlist();
        // The hits sent later name the opponent by this id, so it comes from the same function.
        m->set_fighterid(FoeFighter(foe->idx));
        m->set_objectid(kArenaSceneMonster);
        m->set_monsterid(kArenaMonsterId);
        m->set_posx(560);
        m->set_posy(500);
        // Taken from the table and not from the Record: the opponent enters with full hit points,
        // and the facade below gets the same number as its maximum.
        m->set_hp(foe->hp);
        M::ArenaMonsterFacadeMsg* facade = m->mutable_arenafacade();
        facade->set_name(foe->name);
        facade->set_career(foe->career);
        facade->set_gender(1);
        facade->set_level(30);
        facade->set_maxhp(foe->hp);
        s.SendMessage(kAroundDataPush, opponent);
    });
    // Inside the arena every release hits the opponent and it strikes back; the first side out of
    // hit points loses. Releases elsewhere go to the world's fight installed before.
    GameServerStandIn::Script released = server.ScriptOf(kReleaseSkill);
    // Does not use Extend, because the earlier script must run only when the release is not part
    // of an open arena fight. Running both would have one release answered twice.
    server.OnFrame(kReleaseSkill, [record, released](GameServerStandIn& s, const Frame& f) {
        M::C_RELEASE_SKILL req;
        const bool parsed = Parse(req, f);
        const Foe* foe = nullptr;
        int32_t foeHp = 0, playerHp = 0;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // foe stays null when the payload does not parse, outside the arena, and once the
            // result is out; in those cases the frame goes to the earlier script below.
            if (parsed && record->arenaInside && !record->resultSent) foe = FoeAt(record->arenaFoe);
            if (foe) {
                // Only releases that count in the arena are recorded here; the others are left to
                // the earlier script.
                record->requests.push_back({f.id, f.payload});
                // Held at 0, which the end test below relies on: a blow of 30 against 20 remaining
                // points leaves 0, not -10.
                record->foeHp = std::max(0, record->foeHp - kArenaBlow);
                // A fallen opponent strikes no more.
                if (record->foeHp > 0) record->playerHp = std::max(0, record->playerHp - foe->blow);
                // Copied into locals so that the messages can be built and sent without holding
                // the lock.
                foeHp = record->foeHp;
                playerHp = record->playerHp;
                // Closes the fight in the same locked step that decides it, so neither a further
                // release nor a surrender can produce a second result.
                record->resultSent = foeHp == 0 || playerHp == 0;
                if (record->resultSent) record->arenaResults.push_back(foeHp == 0);
            }
        }
        if (!foe) {
            if (released) released(s, f);
            return;
        }
        const std::string foeId = FoeFighter(foe->idx);
        SendHit(s, req.attackid(), req.skillid(), foeId, kArenaBlow, foeHp);
        // The order is the hit that leaves 0 points, then the death, then the result. The return
        // keeps the fallen opponent's counter blow from being sent.
        if (foeHp == 0) {
            M::S_MONSTER_DEAD dead;
            dead.set_figherid(foeId);
            dead.set_killerid(req.attackid());
            dead.set_scenemonsterid(kArenaSceneMonster);
            s.SendMessage(kMonsterDead, dead);
            // The rank offered is no worse than the starting one; PushFightResult compares it with
            // the present rank again, so beating a lower opponent costs nothing.
            PushFightResult(s, true, std::min(foe->idx, kSelfIdx));
            return;
        }
        SendHit(s, foeId, kFoeSkill, req.attackid(), foe->blow, playerHp);
        // A lost fight sends the result without a death message for the player, whose hit points
        // are refilled on the way out of the arena.
        if (playerHp == 0) PushFightResult(s, false, kSelfIdx);
    });
    // Inside a matched mode's battle map, the first position report ends the fight won.
    Extend(server, kSynPos, [record](GameServerStandIn& s, const Frame&) {
        {
            std::lock_guard<std::mutex> g(record->lock);
            // fighting stays set after the win, so it is resultSent that keeps the following
            // position reports from winning again. Both are reset by the next enter request.
            if (!record->fighting || record->resultSent) return;
            record->resultSent = true;
        }
        SendWonResult(s);
    });
    server.OnFrame(kReceivePvpReward, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_RECEIVE_PVP_REWARD req;
        if (!Parse(req, f)) return;
        M::S_RECEIVE_PVP_REWARD reply;
        reply.set_rewardid(req.rewardid());
        reply.set_type(req.type());
        s.SendMessage(kReceivePvpReward + 1, reply);
    });
    server.OnFrame(kBuyPvpNum, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_BUY_PVP_NUM req;
        if (!Parse(req, f)) return;
        M::S_BUY_PVP_NUM reply;
        reply.set_type(req.type());
        reply.set_num(req.num());
        s.SendMessage(kBuyPvpNum + 1, reply);
    });
    server.OnFrame(kReceiveGongxunReward, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_RECEIVE_GONGXUN_REWARD req;
        if (!Parse(req, f)) return;
        M::S_RECEIVE_GONGXUN_REWARD reply;
        reply.set_rewardid(req.rewardid());
        reply.set_type(req.type());
        s.SendMessage(kReceiveGongxunReward + 1, reply);
    });
    server.OnFrame(kReceiveGongxunNum, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        s.SendMessage(kReceiveGongxunNum + 1, M::S_RECEIVE_GONGXUN_NUM());
    });
    // Notes the request and sends no answer; PvpLineUpSession, installed afterwards, wraps this
    // handler and adds the reply.
    server.OnFrame(kArenaPet, [note](GameServerStandIn&, const Frame& f) { note(f); });
    // A challenge given up (or run out of time) inside the arena ends lost.
    server.OnFrame(kLoseArena, [note, record](GameServerStandIn& s, const Frame& f) {
        note(f);
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Ignored before the arena has loaded and after the fight is decided, so a surrender
            // that crosses the last blow does not add a second result.
            if (!record->arenaInside || record->resultSent) return;
            record->resultSent = true;
            record->arenaResults.push_back(false);
        }
        PushFightResult(s, false, kSelfIdx);
    });
    server.OnFrame(kEnterArena, [note, record](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_PLAYER_ENTER_ARENA req;
        if (!Parse(req, f)) return;
        const Foe* foe = FoeAt(req.idx());
        {
            std::lock_guard<std::mutex> g(record->lock);
            // A rank no opponent holds is not fought (the challenge only recorded).
            if (!record->arenaFights || !foe) return;
            record->arenaEntering = true;
            // Both flags are cleared for the new fight: without the reset of resultSent, a second
            // challenge would count as already decided. arenaInside comes back when the
            // surroundings are requested.
            record->arenaInside = false;
            record->resultSent = false;
            record->arenaFoe = foe->idx;
            // Both sides start again with full hit points, whatever an earlier fight left in the
            // Record.
            record->foeHp = foe->hp;
            record->playerHp = kPlayerHp;
        }
        M::S_ENTER_MAP enter;
        enter.set_mapid(kBattleMap);
        enter.set_line(1);
        enter.set_posx(kBattleX);
        enter.set_posy(kBattleY);
        enter.set_instanceid(kArenaInstance);
        enter.set_battletype(kArenaBattleType);
        MapSession::Entered(s, kBattleMap, kBattleX, kBattleY);
        s.SendMessage(kEnterMap, enter);
    });
    // The way back from the arena: the entry of another map ends the stay, and the player, whom
    // the arena's copy struck down without a death, stands there with full hit points again.
    Extend(server, kReqEnterMap, [record](GameServerStandIn& s, const Frame& f) {
        M::C_ENTER_MAP req;
        // Entering the battle map itself is not a way out, so a request for it leaves the stay
        // open.
        if (!Parse(req, f) || req.mapid() == kBattleMap) return;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Other map changes pass through here too; without this check each of them would
            // refill the player's hit points.
            if (!record->arenaInside) return;
            record->arenaInside = false;
            record->arenaLeft = true;
        }
        const int32_t fought = FightSession::Restore(s);
        M::S_SYN_FIGHTER_HP hp;
        // A positive value from FightSession::Restore is used for both the current and the maximum
        // points; otherwise kPlayerHp stands in for both.
        hp.set_hp(fought > 0 ? fought : kPlayerHp);
        hp.set_maxhp(fought > 0 ? fought : kPlayerHp);
        hp.set_fighterid(LoginSession::kFighterId);
        s.SendMessage(kSynFighterHp, hp);
    });
    // Adds only the record; whatever answer the shop log gets comes from the script installed
    // before.
    Extend(server, kShopLog, [note](GameServerStandIn&, const Frame& f) { note(f); });
    return record;
}

// Reports a decided arena fight: it updates the rank, sends the result, then credits the award.
// newIdx matters only for a win. The Record is not touched, so callers mark the fight as decided
// themselves.
void PvpSession::PushFightResult(GameServerStandIn& server, bool won, int32_t newIdx) {
    int32_t selfIdx = 0;
    {
        std::shared_ptr<Ladder> l = server.Shared<Ladder>();
        std::lock_guard<std::mutex> g(l->lock);
        // A won fight takes the opponent's rank when it is above the own one.
        if (won) l->selfIdx = std::min(l->selfIdx, newIdx);
        // Read under the lock and used from the copy afterwards. With an own rank of 120, beating
        // rank 105 gives 105, beating rank 130 leaves 120, and a loss changes nothing.
        selfIdx = l->selfIdx;
    }
    M::S_PLAYER_ARENA_WIN_OR_LOSE result;
    result.set_type(won ? 1 : 2);
    result.set_selfidx(selfIdx);
    // After a win the list moves ten ranks up the ladder; after a loss the same opponents are
    // offered again.
    for (int32_t idx : kOpponents) Opponent(result.add_arenalist(), idx - (won ? 10 : 0));
    OwnRecord(result.mutable_playerarenainfo(), std::min(selfIdx, kSelfIdx));
    auto* gold = result.add_awdmap();
    gold->set_key(BagSession::kKeyGold);
    // Chosen by the same test as the credit below, so the gold shown in the result is the gold the
    // role receives.
    gold->set_value(won ? kWonGold : kLostGold);
    auto* exp = result.add_awdmap();
    exp->set_key(kAwardExpKey);
    exp->set_value(won ? kWonExp : kLostExp);
    server.SendMessage(11483, result);
    // The award is the role's: its gold and experience synced as the server credits them.
    BagSession::Credit(server, BagSession::kKeyGold, won ? kWonGold : kLostGold);
    // Comes after the result message, and with the same amount as the award entry above, so the
    // client sees the outcome before the experience sync.
    WorldSession::LifeFor(server)->GrantExp(server, won ? kWonExp : kLostExp);
}

}  // namespace peers
