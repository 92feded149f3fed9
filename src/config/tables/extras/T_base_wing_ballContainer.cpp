/*
 * Stores the pairs parsed from PRO under a joined ID and LEVEL key.
 */
#include "config/ConfigTextForms.h"
#include "config/TableReader.h"
#include "config/tables/T_base_wing_ball.h"

void T_base_wing_ballContainer::OnRow(const T_base_wing_ball& row) {
    _proDic.Set(config::JoinKey("_", row.ID, row.LEVEL), config::ConfigTextForms::PairArray(row.PRO));
}
