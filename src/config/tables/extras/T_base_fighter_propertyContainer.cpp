#include "config/TableReader.h"
#include "config/tables/T_base_fighter_property.h"

void T_base_fighter_propertyContainer::OnRow(const T_base_fighter_property&) {}

bool T_base_fighter_propertyContainer::IsRate(int32_t key) const {
    const T_base_fighter_property* row = dict.Get(config::DecKey(key));
    return row && (row->IS_RATE == 1 || row->IS_RATE == 2);
}
