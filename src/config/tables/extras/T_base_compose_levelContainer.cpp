#include "config/tables/T_base_compose_level.h"

void T_base_compose_levelContainer::OnRow(const T_base_compose_level&) {}

int32_t T_base_compose_levelContainer::GetLevelData(int32_t level) const {
    for (const T_base_compose_level& row : list)
        if (row.COMPOSE_LEVEL == level) return row.COMPOSE_EXP;
    return 99999;
}
