#include "config/tables/T_base_huancai.h"

void T_base_huancaiContainer::OnRow(const T_base_huancai& row) { dicts.GetOrAdd(row.POS).push_back(&row); }
