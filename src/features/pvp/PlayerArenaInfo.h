#pragma once
// The player's own arena record: the pets stored for attacking and the challenges used and bought.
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

    // Key: pet id, Value: pet base id.
    std::vector<Com::Message::IntIntMapMsg> ArenaPetList;
    int32_t ArenaCnt = 0;
    int32_t BuyArenaCnt = 0;
};
