#pragma once
// An arena opponent or ladder entry as the server gives it; an arena monster takes its name,
// career, level, sex and equipment from the arena monster table.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/proto/map_records.pb.h"

namespace Com::Message {
class PlayerArenaMessage;
}

class PlayerArena {
public:
    PlayerArena() = default;
    explicit PlayerArena(const Com::Message::PlayerArenaMessage& msg);
    // A monster opponent (a monster id and no player) takes its row's name, career, level, sex
    // and equipment; without a row the message's values stay.
    void GetMonterData();

    int32_t Id = 0;
    int32_t ArenaRankIdx = 0;
    int32_t PlayerId = 0;
    int32_t MonsterId = 0;
    std::string Name;
    int32_t Level = 0;
    int32_t Carrer = 0;
    int32_t Sex = 0;
    int32_t CombatPower = 0;
    int32_t PetCombatPower = 0;
    // Key: pet id, Value: pet base id.
    std::vector<Com::Message::IntIntMapMsg> ArenaPetList;
    int32_t UpdateTime = 0;
    std::vector<int32_t> EquipIdList;
    bool IsCustomHead = false;
    int32_t HeadID = 0;
    int32_t HeadFrameID = 0;
};
