/*
 * Maps page and item id to a shop id; the first row of an item on a page stays.
 */
#include "common/ExtensionMethods.h"
#include "config/tables/T_base_shop.h"

void T_base_shopContainer::OnRow(const T_base_shop& row) {
    ShopItemIDList.GetOrAdd(row.PAGE).TryAdd(ExtensionMethods::ToInt(row.ITEM_ID), row.SHOP_ID);
}
