#pragma once
// The combat services of the world the fighter registry makes when it is created and drops
// when it goes (damage processing, combo skills, the target ring, monster AI).
#include <memory>

#include "world/ai/MonsterAIManager.h"
#include "world/combat/CombatServices.h"
#include "world/combat/DamageProcess.h"

struct WorldServices {
    static inline std::unique_ptr<::DamageProcess> DamageProcess;
    static inline std::unique_ptr<ComboSkillSystem> ComboSystem;
    static inline std::unique_ptr<TargetSelectRootManager> TargetSelectEffect;
    static inline std::unique_ptr<MonsterAIManager> MonsterAIMgr;
};
