#pragma once
// The red-dot state of one transformation, as the data object's checks left it.
#include <vector>

class TransfromSimpleRed {
public:
    bool IsActive = false;
    bool CanActive = false;
    bool CanUpStar = false;
    bool CanUpGrade = false;
    bool CanUpTalent = false;
    // One flag per active skill shown on the model view.
    std::vector<bool> CanUpZdSkills;

    bool CanUpStarRed() const { return IsActive && CanUpStar; }
    bool CanpGradeRed() const { return IsActive && CanUpGrade; }
    // The list cell's red dot.
    bool CanRed() const;
    bool ZdSkillCanUp() const;
};
