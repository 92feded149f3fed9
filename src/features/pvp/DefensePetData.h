#pragma once
// The pets the player set to defend his arena rank, with their power and the hidden one.
#include <cstdint>
#include <vector>

#include "protocol/proto/map_records.pb.h"

class DefensePetData {
public:
    int32_t PetCombatPower = 0;
    // Key: pet id, Value: pet base id.
    std::vector<Com::Message::IntIntMapMsg> ArenaPetList;
    int32_t ArenaPetHide = 0;
};
