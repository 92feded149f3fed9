#pragma once
// The secret-treasure data. Partial: whether its activity runs now (the main screen's treasure
// button asks); the treasure feature completes it and keeps the activity's times.
#include <cstdint>

class Pad_TreasureData {
public:
    static Pad_TreasureData& Instance();

    // The running activity's start and end, server seconds (0: none).
    int32_t StartTime = 0, EndTime = 0;
    // True while the activity runs (by the server clock).
    bool CheckCanOpen() const;
    bool CheckCanOpenAt(int32_t now) const { return EndTime > 0 && now >= StartTime && now < EndTime; }
};
