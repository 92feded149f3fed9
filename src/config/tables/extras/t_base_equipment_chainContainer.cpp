#include "common/ExtensionMethods.h"
#include "config/tables/T_base_equipment_chain.h"

void t_base_equipment_chainContainer::OnRow(const T_base_equipment_chain& row) {
    int32_t k = ExtensionMethods::ToInt(row.SUB_TYPE);
    if (!dic.ContainsKey(k)) {
        beanDic = std::make_shared<Group>();
        beanDic->Set(row.CHAINLEVEL, &row);
        dic.Set(k, beanDic);
    } else {
        // Rows of a sub type are expected together: a later row goes to the group being filled.
        beanDic->Set(row.CHAINLEVEL, &row);
    }
}
