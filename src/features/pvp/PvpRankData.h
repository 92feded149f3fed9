#pragma once
// The arena ladder pages fetched so far: the own rank of the last reply and the entries.
#include <cstdint>
#include <optional>
#include <vector>

#include "features/pvp/PlayerArena.h"

class PvpRankData {
public:
    int32_t Idx = 0;
    // Absent until the first page arrives.
    std::optional<std::vector<PlayerArena>> RankList;
};
