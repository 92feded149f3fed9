#pragma once
// The skill slots of one mount: slot number (from 1) to the base skill placed there.
#include <cstdint>
#include <vector>

#include "features/role/RoleInfo.h"

class PlayerMountSkil {
public:
    int32_t Id = 0;
    int32_t PlayerId = 0;
    int32_t MountId = 0;
    std::vector<IntIntPair> MountSkillMap;
    int32_t MountSkillNum = 0;  // slots opened beyond the initial ones
};
