#pragma once
// The skill panel's data: every skill level of the career and the equipped pad skills.
// Partial: what the player skill data and the skill pad use; the skills feature completes it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "common/OrderedMap.h"
#include "ui/PadData_base.h"

struct skillsInfo;

class NewSkillsData : public PadData_base {
public:
    using PadData_base::PadData_base;
    ~NewSkillsData() override;

    // The live object (PadDataManager field "NewSkillsData"), made on first use.
    static NewSkillsData* Instance();

    // Skill id -> skill level record, every skill level of the career.
    common::OrderedMap<int32_t, std::shared_ptr<skillsInfo>> AllSkills;
    // Base skill id -> its levels, sorted by skill id.
    std::map<int32_t, std::vector<std::shared_ptr<skillsInfo>>> AllBaseSkillList;
    // Pad slot -> equipped skill.
    std::map<int32_t, std::shared_ptr<skillsInfo>> EqpSkillDic;

    // Kept under its SkId unless that id is present; joins the sorted levels of its base id.
    void AddAllBaseSkillList(int32_t Career, std::shared_ptr<skillsInfo> skinfos);
    skillsInfo* GetSkill(int32_t skillId) const;
    // Linear search by SkId; null for a negative id.
    skillsInfo* GetSkillDetailInfo(int32_t skid) const;
    // The career's combo commands (built with the combo table by the skills feature).
    void InitCombSkills();
};
