#include "features/transform/TransfromSimpleRed.h"

#include <algorithm>

bool TransfromSimpleRed::CanRed() const {
    if (!IsActive) return CanActive;
    return CanUpStar || CanUpGrade || CanUpTalent || ZdSkillCanUp();
}

bool TransfromSimpleRed::ZdSkillCanUp() const {
    return std::any_of(CanUpZdSkills.begin(), CanUpZdSkills.end(), [](bool b) { return b; });
}
