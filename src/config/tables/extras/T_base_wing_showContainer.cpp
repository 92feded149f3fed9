/*
 * Adds no index of its own; OnRow ignores the row.
 */
#include "config/tables/T_base_wing_show.h"

void T_base_wing_showContainer::OnRow(const T_base_wing_show&) {}
