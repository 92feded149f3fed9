#include "features/pvp/PlayerArena.h"

#include "protocol/proto/arena.pb.h"

PlayerArena::PlayerArena(const Com::Message::PlayerArenaMessage& msg)
    : ArenaRankIdx(msg.arenarankidx()),
      Level(msg.level()),
      Carrer(msg.career()),
      Sex(msg.sex()),
      CombatPower(msg.combatpower()),
      PetCombatPower(msg.petcombatpower()),
      ArenaPetList(msg.arenapetmap().begin(), msg.arenapetmap().end()),
      EquipIdList(msg.equipidlist().begin(), msg.equipidlist().end()) {}
