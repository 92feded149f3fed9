#pragma once
// The whole handbook as the player has it: each group at its current level and the learned total.
#include <cstdint>

#include "common/OrderedMap.h"
#include "features/pet/PetHandBookInfo.h"
#include "features/pet/PetRecordTypes.h"

class PetHandBooksData {
public:
    common::OrderedMap<int32_t, PetHandBookInfo> BookInfos;  // HANDBOOK_BASE_ID to the group
    pet::AttMap AllAtt;
};
