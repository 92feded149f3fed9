#pragma once
// An arena opponent as the arena list gives it.
#include <cstdint>
#include <vector>

#include "protocol/proto/map_records.pb.h"

namespace Com::Message {
class PlayerArenaMessage;
}

class PlayerArena {
public:
    PlayerArena() = default;
    explicit PlayerArena(const Com::Message::PlayerArenaMessage& msg);

    int32_t ArenaRankIdx = 0;
    int32_t Level = 0;
    int32_t Carrer = 0;
    int32_t Sex = 0;
    int32_t CombatPower = 0;
    int32_t PetCombatPower = 0;
    // Key: pet id, Value: pet base id.
    std::vector<Com::Message::IntIntMapMsg> ArenaPetList;
    std::vector<int32_t> EquipIdList;
};
