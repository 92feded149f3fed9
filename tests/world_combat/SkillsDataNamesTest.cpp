// The skills' effect names as the bundles hold them: every particle name of both skill lists in
// lower case, the other fields untouched.
#include <gtest/gtest.h>

#include "config/DataBase.h"

namespace {

TEST(SkillsData, EveryParticleNameOfBothListsGoesToLowerCase) {
    SkillsData data;
    Skill skill;
    skill.ID = 1901;
    SkillEffect hit;
    hit.name = "hit";
    hit.particleName = "Demo_Hit";
    SkillEffect cast;
    cast.name = "Cast";
    cast.particleName = "demo_bullet";
    skill.data = {hit, cast};
    data.skills = {skill};
    Skill monster;
    monster.data = {hit};
    monster.data[0].particleName = "WOLF_BITE";
    data.MonsterSkills = {monster};
    data.CheckparticleName();
    EXPECT_EQ(data.skills[0].data[0].particleName, "demo_hit");
    EXPECT_EQ(data.skills[0].data[1].particleName, "demo_bullet");
    EXPECT_EQ(data.skills[0].data[1].name, "Cast") << "only the particle names change";
    EXPECT_EQ(data.MonsterSkills[0].data[0].particleName, "wolf_bite");
}

}  // namespace
