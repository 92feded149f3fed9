/*
 * Parses each row's TASKID text into a list of numbers under ID.
 */
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_tujian_show.h"

void T_base_tujian_showContainer::OnRow(const T_base_tujian_show& row) {
    _taskdic.Set(row.ID, config::ConfigTextForms::IntList(row.TASKID));
}
