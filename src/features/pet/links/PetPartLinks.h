#pragma once
// The pet home's second installer: the instance data's and the skill-upgrade handler's reach
// into the pet data (the help slots' kinds, the pets' share of the skill-upgrade reply).
void InstallPetPartLinks();
