#include "config/tables/T_base_levelup_pro.h"

// The generated repeat check of the pair has refused a repeat already.
void T_base_levelup_proContainer::OnRow(const T_base_levelup_pro& row) { dict.GetOrAdd(row.POS).TryAdd(row.ID, &row); }
