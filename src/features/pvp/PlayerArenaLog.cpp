/*
 * Builds one battle log entry from its message and then corrects the texts of its two sides. A
 * monster defender is described by its config row, and a side that is the local player by the
 * current role. Pets, powers and rank indexes keep the message's values.
 */
#include "features/pvp/PlayerArenaLog.h"

#include "config/tables/T_base_arena_monster.h"
#include "features/pvp/PvpConfig.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "protocol/proto/arena.pb.h"
#include "world/entity/PlayerManager.h"

PlayerArenaLog::PlayerArenaLog(const Com::Message::PlayerArenaLogMessage& msg)
    : Id(msg.id()),
      Type(msg.type()),
      AttackerID(msg.attackerid()),
      AttackerName(msg.attackername()),
      AttackerCareer(msg.attackercareer()),
      AttackerLevel(msg.attackerlevel()),
      AttackerSex(msg.attackersex()),
      DefenderMonsterID(msg.defendermonsterid()),
      DefenderPlayerID(msg.defenderplayerid()),
      DefenderName(msg.defendername()),
      DefenderCareer(msg.defendercareer()),
      DefenderLevel(msg.defenderlevel()),
      DefenderSex(msg.defendersex()),
      AttackerCombatPower(msg.attackercombatpower()),
      DefenderCombatPower(msg.defendercombatpower()),
      AttackerArenaPetMap(msg.attackerarenapetmap().begin(), msg.attackerarenapetmap().end()),
      DefenderArenaPetMap(msg.defenderarenapetmap().begin(), msg.defenderarenapetmap().end()),
      AttackerPetCombatPower(msg.attackerpetcombatpower()),
      DefenderPetCombatPower(msg.defenderpetcombatpower()),
      AttackerIdx(msg.attackeridx()),
      AttackerIdxLast(msg.attackeridxlast()),
      DefenderIdx(msg.defenderidx()),
      DefenderIdxLast(msg.defenderidxlast()),
      UpdateTime(msg.updatetime()) {
    // Needs the ids copied above, since they decide which side is overwritten.
    GetDetailInfo();
}

void PlayerArenaLog::GetDetailInfo() {
    CORV_HOTFIX_HOOK(void, "__PlayerArenaLog__GetDetailInfo_Void__Delegate", this);
    // A defender counts as a monster only without a player id. If its row is missing, the
    // message's name, career, level and sex remain.
    if (DefenderMonsterID > 0 && DefenderPlayerID < 1)
        if (const T_base_arena_monster* row = pvpconfig::ArenaMonster(DefenderMonsterID)) {
            DefenderName = pvpconfig::Trim(row->NAME);
            DefenderCareer = row->CAREER;
            DefenderLevel = row->LEVEL;
            DefenderSex = row->SEX;
        }
    // The server names the own side by the log's id; its texts are the role's own.
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the own side keeps the message's values; the monster's row has already been
    // applied by then.
    if (!role) return;
    // With Id 500, AttackerID 500 and DefenderPlayerID 600, the attacker takes the role's data and
    // the defender stays as sent. The data is the role's at the time this runs, not at the time of
    // the fight.
    if (AttackerID == Id) {
        AttackerName = role->name;
        AttackerCareer = int32_t(role->CAREER);
        AttackerLevel = int32_t(role->level);
        AttackerSex = int32_t(role->sex);
    }
    // Tested apart from the attacker, so neither side's match rules out the other.
    if (DefenderPlayerID == Id) {
        DefenderName = role->name;
        DefenderCareer = int32_t(role->CAREER);
        DefenderLevel = int32_t(role->level);
        DefenderSex = int32_t(role->sex);
    }
}
