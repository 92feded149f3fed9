#pragma once
// The level and aptitude page's view of one owned pet.
#include <optional>

#include "features/pet/PetInfo.h"
#include "features/pet/PetRecordTypes.h"

class PetUpGradeInfo : public PetInfo {
public:
    int32_t PetLevel = 0;
    bool IsMax = false;
    int32_t CurExp = 0;
    int32_t MaxExp = 0;
    int32_t YbExp = 0;
    pet::ItemList UpLevelCostItemInfos;
    std::optional<pet::AttMap> CurAtt;  // absent in aptitude mode
    std::optional<pet::AttMap> NextAtt;
    int32_t NeedPlayerLevel = 0;
    int32_t NeedPlayerZzlevel = 0;
    int32_t NeedPetZzLevel = 0;
    int32_t NeedPetLevel = 0;
    bool IsUpLevel = false;
    pet::ItemList UpGradeCostItemInfos;
};
