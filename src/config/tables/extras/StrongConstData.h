#pragma once
// The strengthening costs: TYPE -> STRONG_LEVEL -> number groups of COST_ITEM, every row's
// groups appended to its level's list. Filled by the table's container.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "config/ConfigTextForms.h"
#include "config/tables/T_base_strong_cost.h"

class StrongConstData {
public:
    using Groups = std::vector<ConfigStringDataBase>;

    void SetData(const T_base_strong_cost& conf) {
        Groups& groups = OpenValueDic.GetOrAdd(conf.TYPE).GetOrAdd(conf.STRONG_LEVEL);
        if (conf.COST_ITEM.empty()) return;
        for (ConfigStringDataBase& g : config::ConfigTextForms::NumberForm(conf.COST_ITEM)) groups.push_back(std::move(g));
    }
    // nullptr when the type or level has no entry.
    const Groups* GetSplitData(int32_t type, int32_t level) const {
        const auto* levels = OpenValueDic.Find(type);
        return levels ? levels->Find(level) : nullptr;
    }

    common::OrderedMap<int32_t, common::OrderedMap<int32_t, Groups>> OpenValueDic;
};
