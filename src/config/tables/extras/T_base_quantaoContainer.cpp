/*
 * Parses each row's PRO text into pairs once, stored under ID.
 */
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_quantao.h"

void T_base_quantaoContainer::OnRow(const T_base_quantao& row) { _proDic.Set(row.ID, config::ConfigTextForms::PairArray(row.PRO)); }
