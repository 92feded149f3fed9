/*
 * Stores the pairs parsed from each row's PRO under its LEVEL.
 */
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_wing.h"

void T_base_wingContainer::OnRow(const T_base_wing& row) {
    _proDic.Set(row.LEVEL, config::ConfigTextForms::PairArray(row.PRO));
}
