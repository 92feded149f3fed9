#pragma once
// The red-dot state of the pet panel between two refreshes: the red pets of the feed, level and
// star tabs, the handbook, loft and expedition flags, and per help type the recommended kinds
// that could still be placed.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "features/pet/SimplePetRed.h"

class PetRed {
public:
    // Empties the tab lists and the help lists and clears the handbook flag; the loft and
    // expedition flags are left, the next refresh always writes them.
    void Clear();
    // Some tab has a red pet.
    bool CanAptitudeRed() const;
    // Some help type has a kind to place.
    bool HasRecPet() const;

    // Tab (feed 0, level 1, star 2) to its red pets.
    common::OrderedMap<int32_t, SimplePetRed> PetReds;
    bool HankBook = false;
    bool Expecditon = false;
    bool Loft = false;
    // Help type (SUB_TYPE) to the recommended base ids that could still be placed.
    common::OrderedMap<int32_t, std::vector<int32_t>> Recs;
};
