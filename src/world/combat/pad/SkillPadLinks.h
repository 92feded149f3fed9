#pragma once
// Sets the hooks through which combat below reaches the skill pad: the sham make-up's skills,
// the transformation's face and effect.
void InstallSkillPadLinks();
