#include "features/pvp/PlayerArenaInfo.h"

#include "protocol/proto/arena.pb.h"

PlayerArenaInfo::PlayerArenaInfo(const Com::Message::PlayerArenaInfoMessage& msg)
    : ArenaPetList(msg.arenapetmap().begin(), msg.arenapetmap().end()),
      ArenaCnt(msg.arenacnt()),
      BuyArenaCnt(msg.buyarenacnt()) {}
