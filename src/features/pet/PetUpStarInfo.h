#pragma once
// The star page's view of one owned pet.
#include <optional>

#include "features/pet/PetInfo.h"
#include "features/pet/PetRecordTypes.h"

class PetUpStarInfo : public PetInfo {
public:
    int32_t CurStar = 0;
    int32_t NextStar = 0;
    int32_t MaxStar = 0;  // star rows at the next star level; 0 at the top star
    bool IsMax = false;
    pet::AttMap CurAtt;
    std::optional<pet::AttMap> NextAtt;
    pet::ItemList CostItemInfos;
    int32_t CostComItemTpid = 0;  // the universal item that may stand in for the cost
};
