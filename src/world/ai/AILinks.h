#pragma once
// Sets the hooks through which the layers below reach the auto-play and the monster AI.
void InstallAILinks();
