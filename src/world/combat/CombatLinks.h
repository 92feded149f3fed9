#pragma once
// Sets the hooks through which the layers below reach combat: the buff part, make-up, skill
// effects and shadows.
void InstallCombatLinks();
