#include "peers/gameserver/FightSession.h"

#include <algorithm>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/combat_records.pb.h"

namespace peers {

namespace {

constexpr int32_t kReleaseSkill = 3002, kReleaseSkillResult = 3005;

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

std::shared_ptr<FightSession::Record> FightSession::Install(GameServerStandIn& server, int32_t playerHp,
                                                            int32_t monsterHp) {
    auto state = std::make_shared<State>();
    state->record->playerHp = playerHp;
    state->record->monsterHp = monsterHp;
    server.OnFrame(kReleaseSkill, [state](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_RELEASE_SKILL msg;
        msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
        Release r{msg.attackid(), msg.skillid(), msg.postype(), msg.posx(), msg.posy(), {}};
        for (const std::string& id : msg.targetid()) r.targets.push_back(id);
        int32_t monsterHp = 0, playerHp = 0;
        {
            std::lock_guard<std::mutex> g(state->lock);
            Record& rec = *state->record;
            rec.releases.push_back(r);
            rec.monsterHp = std::max(0, rec.monsterHp - kPlayerDamage);
            rec.playerHp = std::max(0, rec.playerHp - kMonsterDamage);
            monsterHp = rec.monsterHp;
            playerHp = rec.playerHp;
        }
        const std::string monster = WorldSession::kMonster.fighterId;
        const std::string target = r.targets.empty() ? monster : r.targets.front();
        SendResult(s, r.attacker, r.skillId, target, kPlayerDamage, monsterHp);
        SendResult(s, monster, kMonsterSkill, LoginSession::kFighterId, kMonsterDamage, playerHp);
    });
    return state->record;
}

}  // namespace peers
