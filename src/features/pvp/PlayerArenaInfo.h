#pragma once
// The player's own arena record: points, claimed point awards, best index, the pets stored for
// attacking and the challenges used and bought today.
#include <cstdint>
#include <vector>

#include "protocol/proto/map_records.pb.h"

namespace Com::Message {
class PlayerArenaInfoMessage;
}

class PlayerArenaInfo {
public:
    PlayerArenaInfo() = default;
    explicit PlayerArenaInfo(const Com::Message::PlayerArenaInfoMessage& msg);

    int32_t Id = 0;
    int32_t PlayerId = 0;
    int32_t PetCombatPower = 0;
    // Key: pet id, Value: pet base id.
    std::vector<Com::Message::IntIntMapMsg> ArenaPetList;
    int32_t ArenaPt = 0;
    std::vector<int32_t> ArenaPtAwdFlagList;
    // The best rank index ever reached.
    int32_t ArenaMaxIdx = 0;
    int32_t ArenaCnt = 0;
    int32_t ArenaPetHide = 0;
    int32_t BuyArenaCnt = 0;
};
