/*
 * Groups rows by TYPE, then SUBTYPE, keeping table order within each group.
 */
#include "config/tables/T_base_stronger.h"

void T_base_strongerContainer::OnRow(const T_base_stronger& row) {
    dict.GetOrAdd(row.TYPE).GetOrAdd(row.SUBTYPE).push_back(&row);
}
