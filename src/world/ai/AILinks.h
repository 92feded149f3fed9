#pragma once
// Sets the hooks through which the layers below reach the auto-play and the monster AI.
void InstallAILinks();
// The monster AI's manager the fighter registry makes and drops (a part of the above).
void InstallMonsterAILinks();
