#pragma once
// The pet home's installer: the hooks through which the bag, the world and the item tip reach
// the pet data, and the pet data's own reach into the world and the role.
void InstallPetLinks();
