#pragma once
// A skill's detail values as the skill tables describe them. The client never fills one; the
// downloaded scripts may. Distances are kept in table units and read through the derived values
// (quarters of a unit, tenths for the sprint; the factor in thousandths).
#include <cstdint>
#include <string>

#include "hotfix/Hook.h"

struct SkillDetailTemplate {
    std::string skillName;
    int32_t skillID = 0;
    int32_t skillposition = 0;
    int32_t skillUseTarget = 0;
    int32_t targetTypeId = 0;
    bool useOnFriend = false;
    int32_t rangeType = 0;
    float _caculateFactor = 0;
    float _attackRange = 0;
    float _effectRadius = 0;
    int32_t extraDamage = 0;
    int32_t targeOwnBuffId = 0;
    int32_t extraDamageByBuff = 0;
    int32_t skillAttackAbsorbHp = 0;
    int32_t BeatbackType = 0;
    int32_t knockbackProb = 0;
    float _knockbackDistance = 0;
    float towTimeSpan = 0;
    float towSpeed = 0;
    float _skillSprintDistance = 0;
    int32_t skillHitTargetActivateStateId1 = 0;
    int32_t skillHitTargetStateProbability1 = 0;
    int32_t skillHitTargetActivateStateId2 = 0;
    int32_t skillHitTargetStateProbability2 = 0;
    int32_t skillHitTargetActivateStateId3 = 0;
    int32_t skillHitTargetStateProbability3 = 0;
    int32_t skillDamageTimes = 0;
    bool isBuffProbAffectByLevel = false;
    float levelAffectFactor = 0;
    int32_t dieType = 0;
    int32_t BeatbackBossType = 0;

    float caculateFactor() const {
        CORV_HOTFIX_HOOK(float, "__SkillDetailTemplate__caculateFactor_Single__Delegate", this);
        return _caculateFactor / 1000;
    }
    float skillUseDistance() const {
        CORV_HOTFIX_HOOK(float, "__SkillDetailTemplate__skillUseDistance_Single__Delegate", this);
        return _attackRange / 4;
    }
    float attackRange() const {
        CORV_HOTFIX_HOOK(float, "__SkillDetailTemplate__get_attackRange_Single__Delegate", this);
        return _attackRange / 4;
    }
    // The setters do nothing of their own; a script may give them a meaning.
    void set_attackRange(float value);
    float skillEffectRadius() const {
        CORV_HOTFIX_HOOK(float, "__SkillDetailTemplate__skillEffectRadius_Single__Delegate", this);
        return rangeType == 3 ? _effectRadius : _effectRadius / 4;
    }
    float knockbackDistance() const {
        CORV_HOTFIX_HOOK(float, "__SkillDetailTemplate__knockbackDistance_Single__Delegate", this);
        return _knockbackDistance / 4;
    }
    float skillSprintDistance() const {
        CORV_HOTFIX_HOOK(float, "__SkillDetailTemplate__get_skillSprintDistance_Single__Delegate", this);
        return _skillSprintDistance / 10;
    }
    void set_skillSprintDistance(float value);
};
