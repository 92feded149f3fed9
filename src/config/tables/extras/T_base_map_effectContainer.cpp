#include "config/tables/T_base_map_effect.h"

void T_base_map_effectContainer::OnRow(const T_base_map_effect& row) { Dict.GetOrAdd(row.MAP_ID).push_back(&row); }
