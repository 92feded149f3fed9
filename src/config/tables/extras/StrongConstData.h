#pragma once
// The strengthening costs: TYPE -> STRONG_LEVEL -> number groups of COST_ITEM, every row's
// groups appended to its level's list. Filled by the table's container.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_strong_cost.h"
#include "hotfix/Hook.h"

class StrongConstData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    void SetData(const T_base_strong_cost& conf) {
        CORV_HOTFIX_HOOK(void, "__StrongConstData__SetData_T_base_strong_cost_Void__Delegate", this, conf);
        Groups& groups = OpenValueDic.GetOrAdd(conf.TYPE).GetOrAdd(conf.STRONG_LEVEL);
        if (conf.COST_ITEM.empty()) return;
        for (ConfigStringDataBase& g : config::ConfigTextForms::NumberForm(conf.COST_ITEM)) groups.push_back(std::move(g));
    }
    // nullptr when the type or level has no entry (a level whose rows had no text: an empty list).
    const Groups* GetSplitData(int32_t type, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__StrongConstData__GetSplitData_Int32_Int32_List__Delegate", this, type,
                         level);
        const auto* levels = OpenValueDic.Find(type);
        return levels ? levels->Find(level) : nullptr;
    }
    // The group at index of that type and level; nullptr when missing or out of range.
    const ConfigStringDataBase* GetSplitData(int32_t type, int32_t level, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__StrongConstData__GetSplitData_Int32_Int32_Int32_ConfigStringDataBase__Delegate", this, type,
                         level, index);
        const Groups* groups = GetSplitData(type, level);
        if (!groups || index < 0 || size_t(index) >= groups->size()) return nullptr;
        return &(*groups)[size_t(index)];
    }
    const common::OrderedMap<int32_t, common::OrderedMap<int32_t, Groups>>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, common::OrderedMap<int32_t, Groups>>&;
        CORV_HOTFIX_HOOK(Result, "__StrongConstData__SplitDic_Dictionary__Delegate", this);
        return OpenValueDic;
    }

    common::OrderedMap<int32_t, common::OrderedMap<int32_t, Groups>> OpenValueDic;
};
