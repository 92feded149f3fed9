#pragma once
// Sets the boss data's hooks (features/boss/BossLinks.h) from the layers that provide them.
void InstallBossLinks();
