#pragma once
// One evolution target as the evolution pages show it.
#include <memory>
#include <string>

#include "features/pet/PetInfo.h"
#include "features/pet/PetRecordTypes.h"

class PetEvoDetial : public PetInfo {
public:
    pet::ItemList NeedEvoItems;
    pet::AttMap CurAtt;
    pet::AttMap NextAtt;
    std::string NextIcon;
    int32_t EvoRate = 0;  // percent, fractions dropped
    std::unique_ptr<BaseItemInfo> ShowItem;
    bool Own = false;
    bool IsMaxGrade = false;
};
