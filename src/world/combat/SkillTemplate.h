/*
 * Holds bare data with no methods, and the default values put every number and flag of a new
 * record in a known state. A settlement points at up to two templates without owning them, while
 * both ends of the hit are kept as strings, so copying a settlement copies its strings and buff
 * list but shares the templates.
 */
#pragma once
// Two plain records of the skill code that the client never fills: a skill's template and the
// settlement of one hit. They are kept for the downloaded scripts, which may use them.
#include <cstdint>
#include <string>
#include <vector>

struct SkillTemplate {
    std::string skillName;
    int32_t skillID = 0;
    int32_t skillPos = 0;
    int32_t skillUseTarget = 0;
    int32_t rangeType = 0;
    float _attackRange = 0;
    float effectRadius = 0;
    float dartSpeed = 0;
    float dartTime = 0;
    int32_t KillDieType = 0;
    float _knockbackDistance = 0;
    float towTimeSpan = 0;
    float skilltime = 0;
    int32_t HitActionType = 0;
    int32_t triggerProb1 = 0;
    int32_t triggerID2 = 0;
    int32_t triggerProb2 = 0;
    int32_t triggerID3 = 0;
    int32_t triggerProb3 = 0;
    int32_t nextSkillid = 0;
    int32_t resourceId = 0;
    int32_t endresID = 0;
    float ComboMaxEffectTime = 0;
    float actionCd = 0;
    int32_t cdgroup = 0;
    float SkillCooldown = 0;
    int32_t mp = 0;
    std::string actionName;
    int32_t actionId = 0;
    float waitTime = 0;
    int32_t endActionId = 0;
    int32_t ShakeType = 0;
    int32_t CameraMoveType = 0;
    float DartDis = 0;
};

struct SkillSettlement {
    int32_t effectOrigin = 0;
    int32_t skillEffectType = 0;
    // The one number here that does not start at 0, so an untouched settlement still carries a
    // value of 1.
    int32_t attachHatredValue = 1;
    int32_t hpModify = 0;
    std::string source;
    std::string target;
    // Null until set; whoever sets it must keep the template alive as long as the settlement is
    // read.
    const SkillTemplate* sourceSkillTemp = nullptr;  // not owned
    const SkillTemplate* sourceSkillDetailTemp = nullptr;  // not owned
    int32_t sourceSkillIndex = 0;
    // Entries hold 16 bits: an id of 65536 would be stored as 0.
    std::vector<uint16_t> buffIdsAdd;
    int32_t hitted_level_ = 0;
    bool miss_ = false;
    bool critical_ = false;
    bool hitted_ = false;
    bool critical_hit_ = false;
    bool excellent_hit_ = false;
    bool double_damage_ = false;
    int32_t reduce_damage_value_ = 0;
    bool ignore_defence_ = false;
    int32_t attack_reflection_value_ = 0;
    int32_t damage_reflection_value_ = 0;
    int32_t absorb_blood_value_ = 0;
    int32_t hp_ = 0;
    int32_t max_hp_ = 0;
    int32_t hitted_type_ = 0;
};
