#pragma once
// The star tab of the pet panel: how the star request splits the cost between the cost item and
// the universal item that may stand in for its missing part.
#include <cstdint>
#include <optional>

class Pet_UpStar {
public:
    struct StarCounts {
        int32_t cost = 0;       // cost items sent
        int32_t universal = 0;  // universal items sent
    };
    // The counts of the star request for need cost items with have held; none when even the
    // universal item (universalId below 1: the star has none) cannot cover the shortage.
    static std::optional<StarCounts> RequestCounts(int32_t need, int32_t have, int32_t universalId,
                                                   int32_t universalHeld);
};
