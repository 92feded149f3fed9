#include "peers/gameserver/FightSession.h"

#include <algorithm>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat_drop.pb.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_records.pb.h"

namespace peers {

namespace {

constexpr int32_t kReleaseSkill = 3002, kReleaseSkillResult = 3005, kMonsterDead = 3006;
constexpr int32_t kSkillBuff = 3018, kPlayerDead = 3019, kPlayerRevival = 3020, kPlayerRevivalReply = 3021;

struct State {
    std::mutex lock;
    std::shared_ptr<FightSession::Record> record = std::make_shared<FightSession::Record>();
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
    state->record->playerHp = options.playerHp;
    state->record->monsterHp = options.monsterHp;
    server.OnFrame(kPlayerRevival, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_PLAYER_REVIVAL msg;
        msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
        {
            std::lock_guard<std::mutex> g(state->lock);
            state->record->revivals.push_back({msg.revivaltype(), msg.flag()});
            state->record->playerDied = false;
        }
        Com::Message::S_PLAYER_REVIVAL reply;
        reply.set_posx(MapSession::kMaps[0].spawnX);
        reply.set_posy(MapSession::kMaps[0].spawnY);
        s.SendMessage(kPlayerRevivalReply, reply);
    });
    server.OnFrame(kReleaseSkill, [state, options](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_RELEASE_SKILL msg;
        msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
        Release r{msg.attackid(), msg.skillid(), msg.postype(), msg.posx(), msg.posy(), {}};
        for (const std::string& id : msg.targetid()) r.targets.push_back(id);
        int32_t monsterHp = 0, playerHp = 0;
        bool kill = false, buff = false, monsterDies = false, heal = false;
        {
            std::lock_guard<std::mutex> g(state->lock);
            Record& rec = *state->record;
            rec.releases.push_back(r);
            monsterDies = rec.monsterHp > 0 && rec.monsterHp <= kPlayerDamage;
            rec.monsterHp = std::max(0, rec.monsterHp - kPlayerDamage);
            rec.monsterDied = rec.monsterDied || monsterDies;
            heal = options.healAfterReleases > 0 && int32_t(rec.releases.size()) == options.healAfterReleases;
            rec.playerHp = heal ? std::min(options.playerHp, rec.playerHp + kPlayerHeal)
                                : std::max(0, rec.playerHp - kMonsterDamage);
            kill = options.deathAfterReleases > 0 && int32_t(rec.releases.size()) == options.deathAfterReleases;
            if (kill) rec.playerHp = 0;
            buff = options.buffAfterReleases > 0 && int32_t(rec.releases.size()) == options.buffAfterReleases;
            rec.playerDied = rec.playerDied || kill;
            monsterHp = rec.monsterHp;
            playerHp = rec.playerHp;
        }
        const std::string monster = WorldSession::kMonster.fighterId;
        const std::string target = r.targets.empty() ? monster : r.targets.front();
        SendResult(s, r.attacker, r.skillId, target, kPlayerDamage, monsterHp);
        // A heal is a negative damage on the player in its own skill's result.
        if (heal) SendResult(s, r.attacker, r.skillId, LoginSession::kFighterId, -kPlayerHeal, playerHp);
        if (monsterDies) {
            // The blow that takes its last hit points kills it; a dead monster strikes no more.
            Com::Message::S_MONSTER_DEAD dead;
            dead.set_figherid(monster);
            dead.set_killerid(r.attacker);
            dead.set_scenemonsterid(WorldSession::kMonster.monsterId);
            s.SendMessage(kMonsterDead, dead);
        }
        if ((monsterHp > 0 && !heal) || kill)
            SendResult(s, monster, kMonsterSkill, LoginSession::kFighterId, kMonsterDamage, playerHp);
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
            Com::Message::S_PLAYER_DEAD dead;
            dead.set_figherid(LoginSession::kFighterId);
            dead.set_atkname("林间野狼");
            dead.set_killerfighterid(monster);
            s.SendMessage(kPlayerDead, dead);
        }
    });
    return state->record;
}

}  // namespace peers
