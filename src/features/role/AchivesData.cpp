#include "features/role/AchivesData.h"

#include <algorithm>

AchivesData& AchivesData::Instance() {
    static AchivesData d;
    return d;
}

void AchivesData::AddWorn(int32_t titleID) {
    if (std::find(actAchives.begin(), actAchives.end(), titleID) == actAchives.end()) actAchives.push_back(titleID);
}

void AchivesData::RemoveWorn(int32_t titleID) { std::erase(actAchives, titleID); }
