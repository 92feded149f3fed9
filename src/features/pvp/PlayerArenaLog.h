#pragma once
// One fight of the arena battle log: both sides as they were then, their pets, powers and
// indexes before and after.
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/proto/map_records.pb.h"

namespace Com::Message {
class PlayerArenaLogMessage;
}

class PlayerArenaLog {
public:
    PlayerArenaLog() = default;
    explicit PlayerArenaLog(const Com::Message::PlayerArenaLogMessage& msg);
    // A monster defender from its row, then the sides that are the local player from the role.
    void GetDetailInfo();

    int32_t Id = 0;
    int32_t Type = 0;
    int32_t AttackerID = 0;
    std::string AttackerName;
    int32_t AttackerCareer = 0, AttackerLevel = 0, AttackerSex = 0;
    int32_t DefenderMonsterID = 0;
    int32_t DefenderPlayerID = 0;
    std::string DefenderName;
    int32_t DefenderCareer = 0, DefenderLevel = 0, DefenderSex = 0;
    int32_t AttackerCombatPower = 0, DefenderCombatPower = 0;
    std::vector<Com::Message::IntIntMapMsg> AttackerArenaPetMap, DefenderArenaPetMap;
    int32_t AttackerPetCombatPower = 0, DefenderPetCombatPower = 0;
    int32_t AttackerIdx = 0, AttackerIdxLast = 0, DefenderIdx = 0, DefenderIdxLast = 0;
    int32_t UpdateTime = 0;
};
