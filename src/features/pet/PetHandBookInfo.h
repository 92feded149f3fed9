#pragma once
// One handbook group (a pair of pet kinds) at the player's level of it.
#include <cstdint>
#include <string>

#include "features/pet/PetRecordTypes.h"
#include "hotfix/Hook.h"

class PetHandBookInfo {
public:
    bool InThisBook(int32_t baseId) const {
        CORV_HOTFIX_HOOK(bool, "__PetHandBookInfo__InThisBook_Int32_Boolean__Delegate", this, baseId);
        return baseId == BookAId || baseId == BookBId;
    }
    // The kind paired with baseId; A for a kind that is neither.
    int32_t GetOthertId(int32_t baseId) const {
        CORV_HOTFIX_HOOK(int32_t, "__PetHandBookInfo__GetOthertId_Int32_Int32__Delegate", this, baseId);
        return baseId == BookAId ? BookBId : BookAId;
    }

    int32_t BookId = 0;
    int32_t BookBaseId = 0;
    int32_t BookLevel = 0;
    int32_t BookAId = 0;
    int32_t BookANeedStarLevel = 0;
    int32_t BookBId = 0;
    int32_t BookBNeedStarLevel = 0;
    int32_t OwnBookAStar = 0;
    int32_t OwnBookBStar = 0;
    bool OwnBookA = false;
    bool OwnBookB = false;
    bool IsActive = false;
    bool CanUp = false;
    bool CanUpLevel = false;
    bool IsMax = false;
    bool CanActive = false;
    pet::AttMap Att;
    pet::AttMap NextAtt;
    std::string IconName;
};
