/*
 * Groups the rows by INSTANCE_ID, keeping table order within each.
 */
#include "config/tables/T_base_team_employee.h"

void T_base_team_employeeContainer::OnRow(const T_base_team_employee& row) {
    dict.GetOrAdd(row.INSTANCE_ID).push_back(&row);
}
