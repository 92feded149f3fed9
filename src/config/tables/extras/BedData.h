#pragma once
// The cost and attribute groups of each bed, by BED_ID. Filled by the bed table's container as
// it reads its rows.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_bed.h"
#include "config/tables/extras/ContainerExtras.h"
#include "hotfix/Hook.h"

class BedData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    // Each text is taken from the first row of a bed id that has it.
    void SetData(const T_base_bed& conf) {
        CORV_HOTFIX_HOOK(void, "__BedData__SetData_T_base_bed_Void__Delegate", this, conf);
        if (!conf.COST_ITEM.empty() && !_OpenValueDic.ContainsKey(conf.BED_ID))
            _OpenValueDic.Set(conf.BED_ID, config::ConfigTextForms::NumberForm(conf.COST_ITEM));
        if (!conf.PRO.empty() && !_OpenProValueDic.ContainsKey(conf.BED_ID))
            _OpenProValueDic.Set(conf.BED_ID, config::ConfigTextForms::NumberForm(conf.PRO));
    }
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__BedData__SplitDic_Dictionary__Delegate", this);
        return _OpenValueDic;
    }
    // nullptr when the bed has no entry.
    const Groups* GetSplitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__BedData__GetSplitData_Int32_List__Delegate", this, id);
        return _OpenValueDic.Find(id);
    }
    const Groups* GetProSplitData(int32_t id) const {
        CORV_HOTFIX_HOOK(const Groups*, "__BedData__GetProSplitData_Int32_List__Delegate", this, id);
        return _OpenProValueDic.Find(id);
    }
    // nullptr when the bed has no entry or index is not below its group count.
    const ConfigStringDataBase* GetSplitData(int32_t id, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__BedData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate", this, id, index);
        return config::GroupAt(_OpenValueDic.Find(id), index);
    }

    common::OrderedMap<int32_t, Groups> _OpenValueDic;
    common::OrderedMap<int32_t, Groups> _OpenProValueDic;
};
