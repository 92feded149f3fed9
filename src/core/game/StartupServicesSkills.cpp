// Start-up wiring of the skill feature: the effect texts of raised skill rows come from the
// combat skill data, and every level change lets the skills learn what it opens.
#include "core/game/StartupServices.h"
#include "features/role/RoleInfo.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/skills/NewSkillsData.h"

void StartupServices::InstallSkills() {
    NewSkillsData::SkillEffectText = [](int32_t baseId, std::string_view param) {
        return PlayerSkillsData::GetSkillEffect(baseId, param);
    };
    RoleInfo::onLevelSet = [] {
        if (NewSkillsData* skills = NewSkillsData::Instance()) skills->CheckAutoLearnSkill();
    };
}
