/*
 * Parses each row's PRO into pairs, stored under a key joined from ID and LEVEL.
 */
#include "config/ConfigTextForms.h"
#include "config/TableReader.h"
#include "config/tables/T_base_wing_ball_bless.h"

void T_base_wing_ball_blessContainer::OnRow(const T_base_wing_ball_bless& row) {
    _proDic.Set(config::JoinKey("_", row.ID, row.LEVEL), config::ConfigTextForms::PairArray(row.PRO));
}
