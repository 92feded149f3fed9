/*
 * Builds no index; an item's row is found by scanning the list, the first match winning, null if
 * none.
 */
#include "config/tables/T_base_recommend_item.h"

void T_base_recommend_itemContainer::OnRow(const T_base_recommend_item&) {}

const T_base_recommend_item* T_base_recommend_itemContainer::GetRecommendItem(int32_t tpid) const {
    for (const T_base_recommend_item& row : list)
        if (row.ITEM_ID == tpid) return &row;
    return nullptr;
}
