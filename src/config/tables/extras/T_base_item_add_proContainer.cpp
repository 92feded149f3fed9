#include "config/tables/T_base_item_add_pro.h"

void T_base_item_add_proContainer::OnRow(const T_base_item_add_pro& row) {
    groupDict.GetOrAdd(row.GROUP_ID).push_back(&row);
}
