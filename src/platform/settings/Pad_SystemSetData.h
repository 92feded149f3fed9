#pragma once
// The system settings panel's data. Partial: the head picture and frame worn and the ones
// the player owns.
#include <cstdint>
#include <vector>

class Pad_SystemSetData {
public:
    static Pad_SystemSetData& Instance();

    int32_t CurHeadIcon = 0;
    int32_t CurHeadFrame = 0;
    std::vector<int32_t> OwnHeadShow;
};
