#include "config/tables/T_base_skill_damagetrigger.h"

// GetSkillDmgTrigger, the row under an id, lies in the container's .inc.
void T_base_skill_damagetriggerContainer::OnRow(const T_base_skill_damagetrigger&) {}
