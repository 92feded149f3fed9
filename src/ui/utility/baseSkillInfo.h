#pragma once
// A skill and its level, as reward and requirement texts name them: the UI's text readers make
// it, the skills read it.
#include <cstdint>

struct baseSkillInfo {
    uint32_t SkId = 0;
    int32_t BaseSkillId = 0;
    uint32_t SkLvl = 0;
};
