#pragma once
// Skill kinds, skill pad slots and the out-of-fight delay shared by the skill code.
#include <array>

struct SkillConst {
    static constexpr int ZD_SKILL_TYPE = 1;
    static constexpr int BD_SKILL_TYPE = 2;
    static constexpr int FZ_SKILL_TYPE = 3;
    static constexpr int COMB_SKILL_TYPE = 4;
    static constexpr int NEW_TYPE_CARRER = 1;
    static constexpr int NEW_TYPE_CRI = 2;
    static constexpr int NEW_TYPE_XIN = 3;
    static constexpr int NEW_TYPE_TALENT = 6;
    // Ordinary pad slots in search order, and the special (crit) slot.
    static constexpr std::array<int, 4> NORMAL_SKILL_POS = {1, 2, 3, 4};
    static constexpr int NORMAL_SKILL_CRI_POS = 5;
    // Seconds until the player counts as out of fight.
    static inline float OUT_FIGHT_ITME = 10.0f;
};
