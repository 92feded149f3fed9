#include "config/ConfigTextForms.h"
#include "config/TableReader.h"
#include "config/tables/T_base_fashion_uplevel.h"

// The generated repeat check has refused a repeated pair already.
void T_base_fashion_uplevelContainer::OnRow(const T_base_fashion_uplevel& row) {
    _costItem.Set(config::JoinKey("_", row.FASHION_ID, row.CURRENT_LEVEL), config::ConfigTextForms::TextForm(row.NEED_ITEM));
}

const std::vector<ConfigStringDataBase>* T_base_fashion_uplevelContainer::GetFahionUpLevelCostConfigString(
    int32_t fashionId, int32_t level) const {
    return _costItem.Find(config::JoinKey("_", fashionId, level));
}
