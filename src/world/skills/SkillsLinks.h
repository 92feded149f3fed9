#pragma once
// Sets the hooks through which the layers below reach the skill data.
void InstallSkillsLinks();
