#pragma once
// A map where drops are not picked up automatically, with the distance band that applies.
// Partial: the drop code completes it.
#include <cstdint>

class DropDicNoAutoPick {
public:
    DropDicNoAutoPick() = default;
    // Distances are configured in tenths.
    DropDicNoAutoPick(int32_t mapID_, int32_t minDic10, int32_t maxDic10)
        : mapID(mapID_), minDic(static_cast<float>(minDic10) / 10.0f), maxDic(static_cast<float>(maxDic10) / 10.0f) {}

    int32_t mapID = 0;
    float minDic = 0.0f;
    float maxDic = 0.0f;
};
