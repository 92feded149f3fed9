#pragma once
// Item rows 1001.. in the item table for the bag benches (the table's slot in the load queue by
// its field name).
#include <string>
#include <string_view>

#include "../../tests/config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_item.h"

namespace bagbench {

inline void StoreItems(int count) {
    int no = 0;
#define CORV_QUEUE_NO(n, file, record, container, f) \
    if (std::string_view(#f) == "ItemContainer") no = n;
    CORV_CONFIG_TABLES(CORV_QUEUE_NO)
#undef CORV_QUEUE_NO
    config_test::Bytes b = config_test::Table(1, count);
    for (int id = 1001; id < 1001 + count; ++id)
        config_test::Fill(b, T_base_item::Desc(),
                          {{"ITEM_ID", id}, {"QUALITY", id % 7 + 1}, {"ICON", std::string("icon")}, {"TYPE", 1000}});
    LoadConfigManager::StoreTable(no, b.b, "ItemContainer");
}

}  // namespace bagbench
