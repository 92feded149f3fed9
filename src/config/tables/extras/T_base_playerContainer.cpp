/*
 * Groups rows by career, in table order, to answer the career's highest level.
 */
#include "config/tables/T_base_player.h"

void T_base_playerContainer::OnRow(const T_base_player& row) { dicSub.GetOrAdd(row.CAREER).push_back(&row); }

// Reads only the last row, so a career's rows must come in ascending LEVEL; an unknown career
// gives 0.
int32_t T_base_playerContainer::GetMaxLevel(int32_t career) const {
    const auto* rows = dicSub.Find(career);
    return rows && !rows->empty() ? rows->back()->LEVEL : 0;
}
