#pragma once
// What a skill list entry asks of the page it sits on: the entry lives with the pet data
// (the skill drag reads it), the page above it, so the page answers through this face.
#include <memory>
#include <string>

class PetSkillDescInfo;

class PetSkillHolder {
public:
    virtual ~PetSkillHolder() = default;
    // Opens the upgrade panel of a learned skill with copies of the entry's verdict.
    virtual void OpenUpGrade(std::shared_ptr<PetSkillDescInfo> info, bool canUp, const std::string& errTip) = 0;
};
