/*
 * Rewrites the particle names of a SkillsData in place, running the same loop over both of its
 * skill lists.
 */
#include "world/combat/SkillsDataNames.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "config/DataBase.h"
#include "hotfix/Hook.h"

void SkillsDataNames::CheckparticleName(SkillsData& data) {
    CORV_HOTFIX_HOOK(void, "__SkillsDataNames__CheckparticleName_Object_Void__Delegate", nullptr, &data);
    for (std::vector<Skill>* list : {&data.skills, &data.MonsterSkills})
        for (Skill& skill : *list)
            for (SkillEffect& eff : skill.data) {
                std::string lower = eff.particleName;
                // tolower is undefined for negative values other than EOF, so each char goes in as
                // unsigned char.
                std::transform(lower.begin(), lower.end(), lower.begin(),
                               [](unsigned char c) { return char(std::tolower(c)); });
                if (lower != eff.particleName) eff.particleName = std::move(lower);
            }
}
