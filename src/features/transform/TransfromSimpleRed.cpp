/*
 * Decides the list cell's red dot: before activation only CanActive counts, afterwards any star,
 * grade, talent or skill flag lights it.
 */
#include "features/transform/TransfromSimpleRed.h"
#include "hotfix/Hook.h"

#include <algorithm>

bool TransfromSimpleRed::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__TransfromSimpleRed__CanRed_Boolean__Delegate", this);
    if (!IsActive) return CanActive;
    return CanUpStar || CanUpGrade || CanUpTalent || ZdSkillCanUp();
}

bool TransfromSimpleRed::ZdSkillCanUp() const {
    CORV_HOTFIX_HOOK(bool, "__TransfromSimpleRed__ZdSkillCanUp_Boolean__Delegate", this);
    // An empty list yields false.
    return std::any_of(CanUpZdSkills.begin(), CanUpZdSkills.end(), [](bool b) { return b; });
}
