/*
 * Passes auto-play queries and kill-target changes on to handlers held in one shared Links object;
 * a query whose handler is unset answers false.
 */
#include "world/combat/SkillMgrAutoPlay.h"
#include "hotfix/Hook.h"

SkillMgrAutoPlay::Links& SkillMgrAutoPlay::links() {
    CORV_HOTFIX_HOOK(SkillMgrAutoPlay::Links&, "__SkillMgrAutoPlay__links_Object__Delegate", nullptr);
    // Built on the first call, so it is ready even during static initialisation; handlers are set
    // through the returned reference.
    static Links l;
    return l;
}

// Without the auto-play: no auto-fight, no kill target.
bool SkillMgrAutoPlay::AutoFight() {
    CORV_HOTFIX_HOOK(bool, "__SkillMgrAutoPlay__AutoFight_Boolean__Delegate", nullptr);
    return links().autoFight && links().autoFight();
}
bool SkillMgrAutoPlay::TargetKill() {
    CORV_HOTFIX_HOOK(bool, "__SkillMgrAutoPlay__TargetKill_Boolean__Delegate", nullptr);
    return links().targetKill && links().targetKill();
}
void SkillMgrAutoPlay::SetTargetKill(bool value) {
    CORV_HOTFIX_HOOK(void, "__SkillMgrAutoPlay__SetTargetKill_Boolean_Void__Delegate", nullptr, value);
    // Without a handler the value is dropped, not stored for one set later.
    if (links().setTargetKill) links().setTargetKill(value);
}
void SkillMgrAutoPlay::ChangeKillTarget(const std::string& fighterId) {
    CORV_HOTFIX_HOOK(void, "__SkillMgrAutoPlay__ChangeKillTarget_String_Void__Delegate", nullptr, fighterId);
    if (links().changeKillTarget) links().changeKillTarget(fighterId);
}
