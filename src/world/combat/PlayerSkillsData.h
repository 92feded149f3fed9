#pragma once
// The player's skill data: the release rows by base skill id that all combat code reads, and
// the career's skill levels it hands to the skill panel data.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "common/OrderedMap.h"
#include "core/data/GameDataBase.h"

struct T_base_skill_release;
struct T_base_zd_skill;
struct T_base_bd_skill;
struct T_base_fz_skill;
struct skillsInfo;

class PlayerSkillsData : public GameDataBase {
public:
    // Release rows by base skill id (the first row of a base id in the table).
    common::OrderedMap<int32_t, const T_base_skill_release*> DicSkillRelease;
    bool bInit = false;

    void Dispose() override;
    void ClearSkillDics();
    // Builds the release cache and the career's skill levels once (nothing while bInit).
    void InitSkillBase();
    void SetRelease();
    void SeBdSkill();
    void SetZdSkill();
    void SetFzSkill();

    std::shared_ptr<skillsInfo> SetZdSkillInfo(const T_base_zd_skill& row);
    std::shared_ptr<skillsInfo> SetFzSkillInfo(const T_base_fz_skill& row);
    std::shared_ptr<skillsInfo> SetBdSkillInfo(const T_base_bd_skill& row);

    skillsInfo* GetSkillInfo(int32_t id_, bool isSzSkill);
    // 1 (active) when the skill is unknown.
    int32_t GetSkTypeBySkid(int32_t skillid);
    int32_t GetBaseskillidBySkid(int32_t skid);
    const T_base_skill_release* GetBaseSkillReleaseBySkid(int32_t skid);
    bool IsWarningsSkill(int32_t skid);
    // The career's normal attack (skill id career x 100).
    skillsInfo* GetNormalAttInfo();
    // The "skilldesc" text of the base id with the ';'-separated pieces of param in its "%s".
    static std::string GetSkillEffect(int32_t baseId, std::string_view param);

    static const T_base_zd_skill* GetZdSkillInfo(int32_t skid);
    static const T_base_bd_skill* GetBdSkillInfo(int32_t skid);
    static const T_base_fz_skill* GetFzSkillInfo(int32_t skid);
    // The row of id skid + 1 when it is a level of the same base skill, else null.
    static const T_base_zd_skill* GetNextZdSkill(int32_t skid, int32_t baseId);
    static const T_base_bd_skill* GetNextBdSkill(int32_t skid, int32_t baseId);
    static const T_base_fz_skill* GetNextFzSkill(int32_t skid, int32_t baseId);

    // The career the tables are filtered by (the role record's, 0 without one).
    static int32_t PlayerCareer();
};
