/*
 * Stores the pairs parsed from each row's PRO under its ID.
 */
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_tail_enchant.h"

void T_base_tail_enchantContainer::OnRow(const T_base_tail_enchant& row) { _proDic.Set(row.ID, config::ConfigTextForms::PairArray(row.PRO)); }
