#pragma once
// Sets the hooks through which the particle group wires skill bullets and poison arrays.
void InstallBulletLinks();
