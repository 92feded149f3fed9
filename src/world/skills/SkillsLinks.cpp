// Every level change lets the skills learn what it opens.
#include "world/skills/SkillsLinks.h"

#include "features/role/RoleLinks.h"
#include "world/skills/NewSkillsData.h"

void InstallSkillsLinks() {
    RoleLinks::links().onLevelSet = [] {
        if (NewSkillsData* skills = NewSkillsData::Instance()) skills->CheckAutoLearnSkill();
    };
}
