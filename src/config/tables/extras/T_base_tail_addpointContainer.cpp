/*
 * Parses each row's POINT_PRO text into pairs once, stored under ID.
 */
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_tail_addpoint.h"

void T_base_tail_addpointContainer::OnRow(const T_base_tail_addpoint& row) { _proDic.Set(row.ID, config::ConfigTextForms::PairArray(row.POINT_PRO)); }
