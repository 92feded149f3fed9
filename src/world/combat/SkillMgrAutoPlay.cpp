#include "world/combat/SkillMgrAutoPlay.h"

// The auto-play keeps neither flag yet: no auto-fight, no kill target.
bool SkillMgrAutoPlay::AutoFight() { return false; }
bool SkillMgrAutoPlay::TargetKill() { return false; }
void SkillMgrAutoPlay::SetTargetKill(bool value) { (void)value; }
