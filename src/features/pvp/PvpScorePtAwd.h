#pragma once
// One arena award with its claim and reach states.
#include <cstdint>
#include <vector>

struct T_base_arena_pt;

class PvpScorePtAwd {
public:
    explicit PvpScorePtAwd(const T_base_arena_pt* data) : PtAwdData(data) {}

    const T_base_arena_pt* PtAwdData = nullptr;
    bool GetState = false;    // claimed
    bool ReachState = false;  // claimable: not claimed and the points reach the threshold

    void Check(int32_t pt, const std::vector<int32_t>& arenaPtAwdFlagList);
    bool IsGet(int32_t id, const std::vector<int32_t>& arenaPtAwdFlagList);
    // Display order, highest first: claimable 3, unreached 2, claimed 1.
    int32_t GetStatePriority() const;
};
