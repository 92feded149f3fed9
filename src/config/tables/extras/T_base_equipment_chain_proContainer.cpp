#include "config/tables/T_base_equipment_chain_pro.h"

// The generated repeat check of the pair has refused a repeat already.
void T_base_equipment_chain_proContainer::OnRow(const T_base_equipment_chain_pro& row) { dict.GetOrAdd(row.TYPE).TryAdd(row.LEVEL, &row); }
