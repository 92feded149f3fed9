#pragma once
// Achievement data. Partial: only the worn-title display list over the role's head.
#include <cstdint>
#include <vector>

class AchivesData {
public:
    static AchivesData& Instance();
    std::vector<int32_t> actAchives;

    void AddWorn(int32_t titleID);
    void RemoveWorn(int32_t titleID);
};
