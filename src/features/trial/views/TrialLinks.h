#pragma once
// Sets the trial data's hooks (the role's numbers for the war letters, the instance requests and
// sweep window the towers use) and the hooks the instance and NPC features leave to the trials
// (the challenge tower's record, the hero achievements' claim states, the NPC's war letter).
void InstallTrialLinks();
