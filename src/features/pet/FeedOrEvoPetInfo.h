#pragma once
// The feed-or-evolve preview of one owned pet.
#include <memory>
#include <vector>

#include "features/pet/PetEvoDetial.h"
#include "features/pet/PetInfo.h"

class FeedOrEvoPetInfo : public PetInfo {
public:
    bool IsFeed = false;
    bool IsTwoEvoBg = false;
    bool IsMax = false;
    bool IsRandom = false;
    int32_t MaxExp = 0;
    int32_t CurExp = 0;
    int32_t Grade = 0;
    int32_t NeedPlayerLevel = 0;
    int32_t NeedZzLevel = 0;
    int32_t PetLevel = 0;
    int32_t SpecialNeedItemId = 0;
    int32_t NeedItemType = 0;
    // One entry per shown target (two side by side, else one); an entry stays empty when there
    // is no target for it.
    std::vector<std::unique_ptr<PetEvoDetial>> EvoDetials;
};
