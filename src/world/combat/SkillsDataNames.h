#pragma once
// The skill effects' particle names as the bundles hold them: lower case.
struct SkillsData;

struct SkillsDataNames {
    // Every effect of every skill and monster skill gets its particle name in lower case
    // (nothing in the client calls it; the scripts may).
    static void CheckparticleName(SkillsData& data);
};
