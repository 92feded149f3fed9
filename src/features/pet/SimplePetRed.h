#pragma once
// The red pets of one tab of the pet panel, by server id.
#include <cstdint>
#include <vector>

class SimplePetRed {
public:
    bool CanRed() const { return !RedPetIds.empty(); }
    std::vector<int32_t> RedPetIds;
};
