#include "world/combat/SkillMgrAutoPlay.h"

SkillMgrAutoPlay::Links& SkillMgrAutoPlay::links() {
    static Links l;
    return l;
}

// Without the auto-play: no auto-fight, no kill target.
bool SkillMgrAutoPlay::AutoFight() { return links().autoFight && links().autoFight(); }
bool SkillMgrAutoPlay::TargetKill() { return links().targetKill && links().targetKill(); }
void SkillMgrAutoPlay::SetTargetKill(bool value) {
    if (links().setTargetKill) links().setTargetKill(value);
}
void SkillMgrAutoPlay::ChangeKillTarget(const std::string& fighterId) {
    if (links().changeKillTarget) links().changeKillTarget(fighterId);
}
