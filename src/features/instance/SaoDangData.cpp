/*
 * Ranks sweep drops by the quality in the item table, which must be loaded for the ranking to mean
 * anything.
 */
#include "features/instance/SaoDangData.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "hotfix/Hook.h"

int32_t SaoDangData::Quality(int32_t itemId) {
    CORV_HOTFIX_HOOK(int32_t, "__SaoDangData__Quality_Int32_Int32__Delegate", nullptr, itemId);
    const auto* items = LoadConfigManager::ItemContainer;
    // Rows are keyed by the id as decimal text, hence the conversion.
    const T_base_item* item = items ? items->dict.Get(std::to_string(itemId)) : nullptr;
    return item ? item->QUALITY : 0;
}

int32_t SaoDangData::SortItemTarget(const std::pair<int32_t, int32_t>& pair) {
    CORV_HOTFIX_HOOK(int32_t, "__SaoDangData__SortItemTarget_KeyValuePair_Int32__Delegate", nullptr, pair);
    return Quality(pair.first);
}

int SaoDangData::SortItemData(int32_t a, int32_t b) {
    CORV_HOTFIX_HOOK(int, "__SaoDangData__SortItemData_Int32_Int32_Int32__Delegate", nullptr, a, b);
    // Without the item table there is nothing to compare by: the ids keep their places.
    if (!LoadConfigManager::ItemContainer) return 0;
    // With qualities 3 for a and 5 for b the result is 1, which puts b first. Equal qualities give
    // 0, so only a stable sort keeps their order.
    const int32_t qa = Quality(a), qb = Quality(b);
    return qb < qa ? -1 : qb > qa ? 1 : 0;
}
