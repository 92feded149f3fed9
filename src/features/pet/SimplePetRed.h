#pragma once
// The red pets of one tab of the pet panel, by server id.
#include <cstdint>
#include <vector>
#include "hotfix/Hook.h"

class SimplePetRed {
public:
    bool CanRed() const {
        CORV_HOTFIX_HOOK(bool, "__SimplePetRed__CanRed_Boolean__Delegate", this);
        return !RedPetIds.empty();
    }
    std::vector<int32_t> RedPetIds;
};
