#pragma once
// One level of one skill of the player's career, as the skill tables give it. The cost lists
// hold pooled bag items the record gives back when it goes.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "world/skills/baseSkillInfo.h"

class BagItem;

struct skillsInfo : baseSkillInfo {
    skillsInfo() = default;
    skillsInfo(const skillsInfo&) = delete;
    skillsInfo& operator=(const skillsInfo&) = delete;
    ~skillsInfo();

    int32_t SendSkillType = 0;
    uint32_t SendSkillId = 0;
    int32_t SkillType = 0;
    int32_t ShowSkillType = 0;
    int32_t NewType = 0;
    bool IsMax = false;
    std::string DamageEffect;
    int32_t SpBdSkId = 0;
    int32_t MiniType = 0;
    int32_t SpFzSkId = 0;
    int32_t CostForce = 0;
    int32_t BeforeSkillId = 0;
    int32_t Carrer = 0;
    int32_t StudyLevel = 0;
    int32_t ZzLevel = 0;
    int32_t ZzCareer = 0;
    int32_t CostMoney = 0;
    int32_t CostXinFa = 0;
    std::optional<std::vector<BagItem*>> CostItem;
    int32_t AcitveLevel = 0;
    int32_t AcitveZzLevel = 0;
    int32_t AcitveZzCareer = 0;
    int32_t AcitveCostMoney = 0;
    int32_t AcitveCostXinFa = 0;
    std::optional<std::vector<BagItem*>> AcitveCostItem;
    std::vector<int32_t> SkillEffect;
};
