#pragma once
// The artifact data. Partial: whether the player owns an artifact (the main screen's artifact
// button reads it); the artifact subsystem completes the rest and fills the id.
#include <cstdint>

class Pad_ShenQiData {
public:
    static Pad_ShenQiData& Instance();

    // The owned artifact's id, 0 for none.
    int32_t shenQiID = 0;
    bool IsHasShenQi() const { return shenQiID > 0; }
};
