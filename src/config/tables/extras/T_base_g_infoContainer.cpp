#include "config/tables/T_base_g_info.h"

void T_base_g_infoContainer::OnRow(const T_base_g_info& row) { dict.GetOrAdd(row.SUB_TYPE).push_back(&row); }
