#pragma once
// One skill slot of a pet or a mount.
#include <cstdint>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"

class PetSkillBox {
public:
    // A placed skill in an open slot may be dragged out.
    bool CanDrage() const {
        CORV_HOTFIX_HOOK(bool, "__PetSkillBox__CanDrage_Boolean__Delegate", this);
        return !Islock && SkillId > 0;
    }

    int32_t Index = 0;  // from 1
    std::string PetSkillIcon;
    int32_t SkillId = 0;
    int32_t OpenId = 0;
    bool Islock = false;
    int32_t BaseSkillId = 0;
    int32_t PetSkillLevel = 0;
    std::vector<BagItemPtr> CostItems;  // mount slots: what opening the slot costs
};
