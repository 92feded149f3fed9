#pragma once
// One level of one skill of the player's career, as the skill tables give it. A display copy
// (Clone) shares the cost lists with its source.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/skills/SkillCostItems.h"
#include "ui/utility/baseSkillInfo.h"

struct skillsInfo : baseSkillInfo {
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
    SkillCostItems CostItem;
    int32_t AcitveLevel = 0;
    int32_t AcitveZzLevel = 0;
    int32_t AcitveZzCareer = 0;
    int32_t AcitveCostMoney = 0;
    int32_t AcitveCostXinFa = 0;
    SkillCostItems AcitveCostItem;
    std::vector<int32_t> SkillEffect;

    // Every field copied; the cost lists are shared.
    std::shared_ptr<skillsInfo> Clone() const;
    // Turns this copy into the offer to learn the skill: level 0 with the learning costs.
    void SetAciveItem();
    // "skillname" text of the base skill id.
    std::string GetSkillName() const;
    // The player can take the next level now (level, transfer, gold, energy, items, top level).
    bool CanUpSkill() const;
};
