#pragma once
// The pet home at one of its levels, the pets placed in it and what they pass on.
#include <cstdint>
#include <string>
#include <vector>

#include "features/pet/PetLoftInfo.h"
#include "features/pet/PetRecordTypes.h"
#include "features/pet/PlayerPetInfo.h"

class PetLoftAllInfo {
public:
    // HOME_MU in per mille as a percentage with at most one decimal: 125 gives "12.5%", 100 "10%".
    static std::string FormatRate(int32_t homeMu);

    int32_t OpenHomeId = 0;
    int32_t CurLevel = 0;
    int32_t NextLevel = 0;
    std::vector<PlayerPetPtr> HomePets;
    pet::AttMap AllAtt;
    pet::AttMap AllAttRate;
    int32_t HomeId = 0;
    int32_t NeedPlayerLevel = 0;
    pet::ItemList CostItem;
    int32_t NeedPetCount = 0;
    int32_t OpenPetBoxCount = 0;
    bool IsMax = false;
    std::string NextPerStr;
    std::string Rate;
    int32_t RateValue = 0;
    std::vector<PetLoftInfo> AttsInfos;
};
