/*
 * Keeps the pairs parsed from each row's PRO under its ID.
 */
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_quantao_forge.h"

void T_base_quantao_forgeContainer::OnRow(const T_base_quantao_forge& row) { _proDic.Set(row.ID, config::ConfigTextForms::PairArray(row.PRO)); }
