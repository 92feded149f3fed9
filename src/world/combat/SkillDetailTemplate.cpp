/*
 * Both setters only pass through their script hook; the stored distance fields keep their table
 * values unless a script acts.
 */
#include "world/combat/SkillDetailTemplate.h"

#include "hotfix/Hook.h"

void SkillDetailTemplate::set_attackRange(float value) {
    CORV_HOTFIX_HOOK(void, "__SkillDetailTemplate__set_attackRange_Single_Void__Delegate", this, value);
}

void SkillDetailTemplate::set_skillSprintDistance(float value) {
    CORV_HOTFIX_HOOK(void, "__SkillDetailTemplate__set_skillSprintDistance_Single_Void__Delegate", this, value);
}
