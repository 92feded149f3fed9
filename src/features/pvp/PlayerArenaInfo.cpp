/*
 * Copies the player's arena record out of its message, repeated fields included, so the object
 * does not depend on the message's lifetime.
 */
#include "features/pvp/PlayerArenaInfo.h"

#include "protocol/proto/arena.pb.h"

// Values are taken over unchanged, without range checks.
PlayerArenaInfo::PlayerArenaInfo(const Com::Message::PlayerArenaInfoMessage& msg)
    : Id(msg.id()),
      PlayerId(msg.playerid()),
      PetCombatPower(msg.petcombatpower()),
      ArenaPetList(msg.arenapetmap().begin(), msg.arenapetmap().end()),
      ArenaPt(msg.arenapt()),
      ArenaPtAwdFlagList(msg.arenaptawdflaglist().begin(), msg.arenaptawdflaglist().end()),
      ArenaMaxIdx(msg.arenamaxidx()),
      ArenaCnt(msg.arenacnt()),
      ArenaPetHide(msg.arenapethide()),
      BuyArenaCnt(msg.buyarenacnt()) {}
