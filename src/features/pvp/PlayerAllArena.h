#pragma once
// The arena list reply as the arena keeps it: the opponents, the player's rank index and record.
#include <cstdint>
#include <optional>
#include <vector>

#include "features/pvp/PlayerArena.h"
#include "features/pvp/PlayerArenaInfo.h"

class PlayerAllArena {
public:
    std::vector<PlayerArena> ArenaList;
    int32_t SelfIdx = 3;  // until the first arena reply
    // Absent when the reply carried no record of the player.
    std::optional<::PlayerArenaInfo> PlayerArenaInfo;
};
