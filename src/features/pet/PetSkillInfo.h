#pragma once
// What the skill page shows: the slots in slot order and the skills of the list. The slot
// widgets keep the slots they show, so the slots are shared.
#include <memory>
#include <vector>

#include "features/pet/PetSkillBox.h"
#include "features/pet/PetSkillDescInfo.h"

class PetSkillInfo {
public:
    std::vector<std::shared_ptr<PetSkillBox>> LeftSkillBox;
    std::vector<std::shared_ptr<PetSkillDescInfo>> SkillItems;
};
