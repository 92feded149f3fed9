#pragma once
// Sets the boss data's hooks (features/boss/BossLinks.h) from the layers that provide them, and
// gives the pages below this layer the instance-entry button wait (RoleLinks).
void InstallBossLinks();
