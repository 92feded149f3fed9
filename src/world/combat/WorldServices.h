#pragma once
// The combat services of the world the fighter registry makes when it is created and drops
// when it goes (damage processing, combo skills, the target ring); the monster AI's manager
// lives with the AI (AIServices).
#include <memory>

#include "world/combat/CombatServices.h"
#include "world/combat/DamageProcess.h"

struct WorldServices {
    static inline std::unique_ptr<::DamageProcess> DamageProcess;
    static inline std::unique_ptr<ComboSkillSystem> ComboSystem;
    static inline std::unique_ptr<TargetSelectRootManager> TargetSelectEffect;
};
