#include "config/tables/T_base_skill_damagetrigger.h"

void T_base_skill_damagetriggerContainer::OnRow(const T_base_skill_damagetrigger&) {}
