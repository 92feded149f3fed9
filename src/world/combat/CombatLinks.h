#pragma once
// Sets the hooks through which the layers below reach combat: the buff part, make-up, skill
// effects and shadows.
void InstallCombatLinks();
// The world's combat services the fighter registry makes, steps and drops (a part of the above).
void InstallCombatServiceLinks();
