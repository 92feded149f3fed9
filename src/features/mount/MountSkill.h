#pragma once
// The skill page of the mount panel. Partial: the upgrade panel's check of the selected skill;
// the slots, rows and upgrade panel come with the rest of the page.
#include <string>

#include "ui/PageBase.h"

class PetSkillDescInfo;

class MountSkill : public PageBase {
public:
    // As the rows' check, but the items are counted in the bag only and a lack reads "SkillNoItem".
    static bool CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip);
};
