#include "config/tables/T_base_exchange_shop.h"

void T_base_exchange_shopContainer::OnRow(const T_base_exchange_shop& row) {
    dicType.GetOrAdd(row.TYPE).TryAdd(row.SHOP_ID, &row);
}
