#include "peers/gameserver/FightSession.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat_drop.pb.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/combat_records.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

constexpr int32_t kReleaseSkill = 3002, kReleaseSkillResult = 3005, kMonsterDead = 3006;
constexpr int32_t kSkillBuff = 3018, kPlayerDead = 3019, kPlayerRevival = 3020, kPlayerRevivalReply = 3021;
constexpr int32_t kSynPos = 2004, kSynProperty = 4002, kSynFighterProperty = 4001, kSynFighterHp = 3015;
constexpr int32_t kUseBlood = 8621, kUseBloodReply = 8622;
// Fighter property key of the maximum hit points; role property key of the blood pool.
constexpr int32_t kKeyMaxHp = 1, kKeyBloodPool = 31;
// Role property keys: the experience, the level and the experience's source (0: a kill).
constexpr int32_t kKeyExp = 2, kKeyLevel = 21, kKeyExpSource = 24;
constexpr int32_t kReviveHere = 1;
// The killer's name a death carries (the demo monster's); a kill by a monster with a scene-monster
// row is named by that row instead.
constexpr const char* kKillerName = "林间野狼";

// The revival point of a map: its spawn point (the first map's for a map the world has no row of).
const MapSession::MapRow& SpawnOf(int32_t mapId) {
    for (const MapSession::MapRow& m : MapSession::kMaps)
        if (m.mapId == mapId) return m;
    return MapSession::kMaps[0];
}

struct State {
    std::mutex lock;
    std::shared_ptr<FightSession::Record> record = std::make_shared<FightSession::Record>();
    // The player's last reported position (grid units), none before the first report.
    bool placed = false;
    int32_t posX = 0, posY = 0;
};

void AddProperty(Com::Message::S_SYN_PROPERTY& msg, int32_t key, int64_t value) {
    auto* e = msg.add_mapmsg();
    e->set_key(key);
    e->set_intvalue(value);
}

// What an experience grant sends: the property syncs and, when it raised the level, the new
// maximum hit points (0: unchanged).
struct Grant {
    std::vector<Com::Message::S_SYN_PROPERTY> props;
    int32_t maxHp = 0;
};

// The kill's experience: each level it completes goes out as the completed level (experience 0)
// and then the new level with what is left; the rest as the new experience. Every level gained
// raises the maximum hit points by kHpPerLevel. Called under the lock.
Grant GrantExp(FightSession::Record& rec, int64_t gain) {
    Grant grant;
    std::vector<Com::Message::S_SYN_PROPERTY>& out = grant.props;
    rec.exp += gain;
    bool levelled = false;
    while (rec.level > 0 && rec.exp >= FightSession::LevelExp(rec.level)) {
        rec.exp -= FightSession::LevelExp(rec.level);
        ++rec.level;
        rec.levelUps.push_back(rec.level);
        Com::Message::S_SYN_PROPERTY done;
        AddProperty(done, kKeyExp, 0);
        AddProperty(done, kKeyExpSource, 0);
        out.push_back(std::move(done));
        Com::Message::S_SYN_PROPERTY next;
        AddProperty(next, kKeyLevel, rec.level);
        out.push_back(std::move(next));
        levelled = true;
        rec.maxHp += FightSession::kHpPerLevel;
    }
    if (levelled) grant.maxHp = rec.maxHp;
    if (rec.exp > 0 || !levelled) {
        Com::Message::S_SYN_PROPERTY left;
        AddProperty(left, kKeyExp, rec.exp);
        AddProperty(left, kKeyExpSource, 0);
        out.push_back(std::move(left));
    }
    return grant;
}

// The grant goes out: the property syncs, then the new maximum (the hit points stay as they are).
void SendGrant(GameServerStandIn& s, const Grant& grant) {
    for (const Com::Message::S_SYN_PROPERTY& e : grant.props) s.SendMessage(kSynProperty, e);
    if (grant.maxHp <= 0) return;
    Com::Message::S_SYN_FIGHTER_PROPERTY max;
    auto* e = max.add_mapmsg();
    e->set_key(kKeyMaxHp);
    e->set_value(grant.maxHp);
    s.SendMessage(kSynFighterProperty, max);
}

// The fight of this server, for the sessions that give the player back its hit points.
struct Current {
    std::mutex lock;
    std::weak_ptr<State> state;
};

void SendResult(GameServerStandIn& s, const std::string& attacker, int32_t skillId, const std::string& target,
                int32_t dmg, int32_t hpLeft) {
    Com::Message::S_RELEASE_SKILL reply;
    auto* result = reply.mutable_skillresult();
    result->set_atkfighterid(attacker);
    result->set_skillid(skillId);
    auto* effect = result->add_skilleffect();
    effect->set_targetfighterid(target);
    effect->set_dmg(dmg);
    effect->set_hp(hpLeft);
    s.SendMessage(kReleaseSkillResult, reply);
}

}  // namespace

std::shared_ptr<FightSession::Record> FightSession::Install(GameServerStandIn& server, Options options) {
    auto state = std::make_shared<State>();
    state->record->playerHp = options.startHp > 0 ? options.startHp : options.playerHp;
    state->record->maxHp = options.playerHp;
    state->record->bloodPool = options.bloodPool;
    state->record->monsterHp = options.monsterHp;
    state->record->level = options.roleLevel;
    {
        std::shared_ptr<Current> current = server.Shared<Current>();
        std::lock_guard<std::mutex> g(current->lock);
        current->state = state;
    }
    // A role created in the session plays from its first level on.
    LoginSession::OnRoleCreated(server, [state](GameServerStandIn&, const Com::Message::C_SELECT_GENDER&) {
        std::lock_guard<std::mutex> g(state->lock);
        state->record->level = LoginSession::kCreatedLevel;
        state->record->exp = 0;
    });
    // Where the player stands, for a revival on the spot.
    auto moved = server.ScriptOf(kSynPos);
    server.OnFrame(kSynPos, [state, moved](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        if (moved) moved(s, f);
        Com::Message::C_SYN_POS msg;
        if (!msg.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        std::lock_guard<std::mutex> g(state->lock);
        state->placed = true;
        state->posX = msg.posx();
        state->posY = msg.posy();
    });
    std::shared_ptr<WorldSession::Life> life = WorldSession::LifeFor(server);
    // A session installed before (the bag's, which spends the revive stone) sees the request first.
    auto revival = server.ScriptOf(kPlayerRevival);
    server.OnFrame(kPlayerRevival, [state, options, revival, life](GameServerStandIn& s,
                                                                   const GameServerStandIn::Frame& f) {
        if (revival) revival(s, f);
        Com::Message::C_PLAYER_REVIVAL msg;
        msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
        Com::Message::S_PLAYER_REVIVAL reply;
        {
            std::lock_guard<std::mutex> g(state->lock);
            const bool here = msg.revivaltype() == kReviveHere && state->placed;
            const MapSession::MapRow& map = SpawnOf(life->PlayerMap());
            reply.set_posx(here ? state->posX : map.spawnX);
            reply.set_posy(here ? state->posY : map.spawnY);
            state->record->revivals.push_back({msg.revivaltype(), msg.flag(), reply.posx(), reply.posy()});
            state->record->playerDied = false;
            // A revived player stands with full hit points.
            state->record->playerHp = state->record->maxHp;
        }
        reply.set_revivaltimes(0);
        reply.set_flag(msg.flag());
        s.SendMessage(kPlayerRevivalReply, reply);
    });
    // The world's monsters take the blows; the experience of a task's reward goes the kill's way.
    life->SetHp(WorldSession::kMonster.fighterId, options.monsterHp);
    life->SetExpGrant([state](GameServerStandIn& s, int64_t amount) {
        Grant exp;
        {
            std::lock_guard<std::mutex> g(state->lock);
            exp = GrantExp(*state->record, amount);
        }
        SendGrant(s, exp);
    });
    // The blood pool refills a living player's missing hit points as far as it holds, and may be
    // used again kBloodCdSeconds on.
    server.OnFrame(kUseBlood, [state](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        int32_t hp = 0, maxHp = 0, pool = 0, taken = 0;
        {
            std::lock_guard<std::mutex> g(state->lock);
            Record& rec = *state->record;
            ++rec.bloodUses;
            if (!rec.playerDied) {
                taken = std::min(rec.maxHp - rec.playerHp, rec.bloodPool);
                if (taken > 0) {
                    rec.playerHp += taken;
                    rec.bloodPool -= taken;
                }
            }
            hp = rec.playerHp;
            maxHp = rec.maxHp;
            pool = rec.bloodPool;
        }
        if (taken > 0) {
            Com::Message::S_SYN_FIGHTER_HP refilled;
            refilled.set_fighterid(LoginSession::kFighterId);
            refilled.set_hp(hp);
            refilled.set_maxhp(maxHp);
            s.SendMessage(kSynFighterHp, refilled);
            Com::Message::S_SYN_PROPERTY left;
            AddProperty(left, kKeyBloodPool, pool);
            s.SendMessage(kSynProperty, left);
        }
        Com::Message::S_USE_BLOOD reply;
        reply.set_cdtime(int32_t(s.NowMs() / 1000) + kBloodCdSeconds);
        s.SendMessage(kUseBloodReply, reply);
    });
    life->SetLevelOf([state] {
        std::lock_guard<std::mutex> g(state->lock);
        return state->record->level;
    });
    server.OnFrame(kReleaseSkill, [state, options, life](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_RELEASE_SKILL msg;
        msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
        Release r{msg.attackid(), msg.skillid(), msg.postype(), msg.posx(), msg.posy(), {}};
        for (const std::string& id : msg.targetid()) r.targets.push_back(id);
        // The monster named, else the first alive on the player's map; none alive: the blow hits
        // nothing and nobody strikes back.
        WorldSession::Life::Monster hit;
        const bool aimed = life->Target(r.targets.empty() ? std::string() : r.targets.front(), &hit);
        int32_t monsterHp = 0, playerHp = 0;
        bool kill = false, buff = false, monsterDies = false, heal = false, forced = false, strikes = false;
        Grant exp;
        {
            std::lock_guard<std::mutex> g(state->lock);
            Record& rec = *state->record;
            rec.releases.push_back(r);
            // A dead player strikes nothing and is struck no more until its revival.
            if (rec.playerDied) {
                ++rec.releasesWhileDead;
                return;
            }
            monsterDies = aimed && hit.hp > 0 && hit.hp <= kPlayerDamage;
            rec.monsterHp = aimed ? life->Hit(hit.fighterId, kPlayerDamage, &hit) : 0;
            rec.monsterDied = rec.monsterDied || monsterDies;
            if (monsterDies) exp = GrantExp(rec, options.killExp);
            heal = options.healAfterReleases > 0 && int32_t(rec.releases.size()) == options.healAfterReleases;
            forced = options.deathAfterReleases > 0 && int32_t(rec.releases.size()) == options.deathAfterReleases;
            // A monster left alive strikes back, unless the release healed the player.
            strikes = (rec.monsterHp > 0 && !heal) || forced;
            if (heal) rec.playerHp = std::min(rec.maxHp, rec.playerHp + kPlayerHeal);
            if (strikes) rec.playerHp = forced ? 0 : std::max(0, rec.playerHp - kMonsterDamage);
            // The strike back that takes the last hit points kills the player.
            kill = strikes && rec.playerHp == 0;
            buff = options.buffAfterReleases > 0 && int32_t(rec.releases.size()) == options.buffAfterReleases;
            rec.playerDied = rec.playerDied || kill;
            if (kill) rec.deaths.push_back(forced || !aimed ? 0 : hit.sceneMonsterId);
            monsterHp = rec.monsterHp;
            playerHp = rec.playerHp;
        }
        const std::string monster = aimed ? hit.fighterId : std::string(WorldSession::kMonster.fighterId);
        const std::string target = r.targets.empty() ? monster : r.targets.front();
        SendResult(s, r.attacker, r.skillId, target, kPlayerDamage, monsterHp);
        // A heal is a negative damage on the player in its own skill's result.
        if (heal) SendResult(s, r.attacker, r.skillId, LoginSession::kFighterId, -kPlayerHeal, playerHp);
        if (monsterDies) {
            // The blow that takes its last hit points kills it; a dead monster strikes no more.
            Com::Message::S_MONSTER_DEAD dead;
            dead.set_figherid(monster);
            dead.set_killerid(r.attacker);
            dead.set_scenemonsterid(hit.sceneMonsterId);
            s.SendMessage(kMonsterDead, dead);
            SendGrant(s, exp);
            // Then the kill counts (the tasks' progress) and the monster's way back.
            life->Died(s, hit);
        }
        if (strikes) SendResult(s, monster, kMonsterSkill, LoginSession::kFighterId, kMonsterDamage, playerHp);
        if (buff) {
            Com::Message::S_SKILL_BUFF given;
            Com::Message::SkillBuffMsg* b = given.add_buffmsg();
            b->set_targetid(options.buffTarget.empty() ? std::string(LoginSession::kFighterId) : options.buffTarget);
            b->set_buffid(options.buffId);
            b->set_times(1);
            b->set_duration(60000);
            b->set_fighterid(monster);
            s.SendMessage(kSkillBuff, given);
        }
        if (kill) {
            // The server's word on the death: the killer named by its scene-monster row (the
            // forced death of a test names the demo monster instead).
            Com::Message::S_PLAYER_DEAD dead;
            dead.set_figherid(LoginSession::kFighterId);
            dead.set_atkname(kKillerName);
            if (!forced && aimed) dead.set_scenemonsterid(hit.sceneMonsterId);
            dead.set_killerfighterid(monster);
            s.SendMessage(kPlayerDead, dead);
        }
    });
    return state->record;
}

int32_t FightSession::Restore(GameServerStandIn& server) {
    std::shared_ptr<Current> current = server.Shared<Current>();
    std::lock_guard<std::mutex> g(current->lock);
    std::shared_ptr<State> state = current->state.lock();
    if (!state) return 0;
    std::lock_guard<std::mutex> h(state->lock);
    state->record->playerHp = state->record->maxHp;
    state->record->playerDied = false;
    return state->record->maxHp;
}

}  // namespace peers
