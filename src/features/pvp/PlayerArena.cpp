/*
 * Copies an arena message into a plain object, then replaces the descriptive fields from config
 * when the entry is a monster. Powers, pets, rank index and head ids stay as the message gave
 * them.
 */
#include "features/pvp/PlayerArena.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_arena_monster.h"
#include "features/pvp/PvpConfig.h"
#include "hotfix/Hook.h"
#include "protocol/proto/arena.pb.h"
#include "ui/UIUtility.h"

PlayerArena::PlayerArena(const Com::Message::PlayerArenaMessage& msg)
    : Id(msg.id()),
      ArenaRankIdx(msg.arenarankidx()),
      PlayerId(msg.playerid()),
      MonsterId(msg.monsterid()),
      Name(msg.name()),
      Level(msg.level()),
      Carrer(msg.career()),
      Sex(msg.sex()),
      CombatPower(msg.combatpower()),
      PetCombatPower(msg.petcombatpower()),
      ArenaPetList(msg.arenapetmap().begin(), msg.arenapetmap().end()),
      UpdateTime(msg.updatetime()),
      EquipIdList(msg.equipidlist().begin(), msg.equipidlist().end()),
      IsCustomHead(msg.playercustomheadshow() == 1),
      HeadID(msg.wearheadshowid()),
      HeadFrameID(msg.wearheadshowframid()) {
    // Must run after the members are filled: it decides by MonsterId and PlayerId and overwrites
    // copied values.
    GetMonterData();
}

void PlayerArena::GetMonterData() {
    CORV_HOTFIX_HOOK(void, "__PlayerArena__GetMonterData_Void__Delegate", this);
    // A player id wins over a monster id: MonsterId 7 with PlayerId 0 reads row 7, but with
    // PlayerId 12 the message's values stay.
    if (MonsterId < 1 || PlayerId > 0) return;
    const T_base_arena_monster* row = pvpconfig::ArenaMonster(MonsterId);
    if (!row) return;
    Name = pvpconfig::Trim(row->NAME);
    Carrer = row->CAREER;
    Level = row->LEVEL;
    Sex = row->SEX;
    EquipIdList = UIUtility::GetEqpsFromStr(row->EQUIPMENT_ID);
}
