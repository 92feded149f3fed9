#pragma once
// The red-dot state of one transformation, as the data object's checks left it.
#include <vector>
#include "hotfix/Hook.h"

class TransfromSimpleRed {
public:
    bool IsActive = false;
    bool CanActive = false;
    bool CanUpStar = false;
    bool CanUpGrade = false;
    bool CanUpTalent = false;
    // One flag per active skill shown on the model view.
    std::vector<bool> CanUpZdSkills;

    bool CanUpStarRed() const {
        CORV_HOTFIX_HOOK(bool, "__TransfromSimpleRed__CanUpStarRed_Boolean__Delegate", this);
        return IsActive && CanUpStar;
    }
    bool CanpGradeRed() const {
        CORV_HOTFIX_HOOK(bool, "__TransfromSimpleRed__CanpGradeRed_Boolean__Delegate", this);
        return IsActive && CanUpGrade;
    }
    // The list cell's red dot.
    bool CanRed() const;
    bool ZdSkillCanUp() const;
};
