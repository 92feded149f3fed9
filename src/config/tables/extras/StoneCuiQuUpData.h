#pragma once
// The gem extraction costs by LEVEL, parsed from COST_ITEM as the table's container reads its rows (the first row of
// a LEVEL with a text wins).
#include "config/FirstCostGroups.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "hotfix/Hook.h"

class StoneCuiQuUpData : public config::FirstCostGroups {
public:
    void SetData(const T_base_stone_cuiqu& conf) {
        CORV_HOTFIX_HOOK(void, "__StoneCuiQuUpData__SetData_T_base_stone_cuiqu_Void__Delegate", this, conf);
        Add(conf.LEVEL, conf.COST_ITEM);
    }
    // The lookups under this table's own patch slots (the shared ones serve every cost table).
    const Groups* GetSplitData(int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__StoneCuiQuUpData__GetSplitData_Int32_List__Delegate", this, level);
        return FirstCostGroups::GetSplitData(level);
    }
    const ConfigStringDataBase* GetSplitData(int32_t level, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*, "__StoneCuiQuUpData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate",
                         this, level, index);
        return FirstCostGroups::GetSplitData(level, index);
    }
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__StoneCuiQuUpData__SplitDic_Dictionary__Delegate", this);
        return FirstCostGroups::SplitDic();
    }
};
