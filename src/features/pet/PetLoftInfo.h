#pragma once
// One pet placed in the pet home, with what it passes on to the player.
#include "features/pet/PetInfo.h"
#include "features/pet/PetRecordTypes.h"

class PetLoftInfo : public PetInfo {
public:
    pet::AttMap HasAtt;
};
