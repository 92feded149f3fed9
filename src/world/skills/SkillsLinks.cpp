// Every level change lets the skills learn what it opens.
#include "world/skills/SkillsLinks.h"

#include "features/role/RoleLinks.h"
#include "world/skills/NewSkillsData.h"
#include "features/stronger/Pad_StrongerData.h"

void InstallSkillsLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<NewSkillsData>(Pad_StrongerData::StrongerType::Skill,
                                                 [](auto& d) { return d.GetFightValue(); });
    RoleLinks::links().onLevelSet = [] {
        if (NewSkillsData* skills = NewSkillsData::Instance()) skills->CheckAutoLearnSkill();
    };
}
