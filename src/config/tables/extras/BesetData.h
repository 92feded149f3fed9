#pragma once
// The gem sub types of each socket by POS, parsed from GEM_SUBTYPE as the table's container reads its rows (the first row of
// a POS with a text wins).
#include "config/FirstCostGroups.h"
#include "config/tables/T_base_beset.h"
#include "hotfix/Hook.h"

class BesetData : public config::FirstCostGroups {
public:
    void SetData(const T_base_beset& conf) {
        CORV_HOTFIX_HOOK(void, "__BesetData__SetData_T_base_beset_Void__Delegate", this, conf);
        Add(conf.POS, conf.GEM_SUBTYPE);
    }
    // The lookups under this table's own patch slots (the shared ones serve every cost table).
    const Groups* GetSplitData(int32_t pos) const {
        CORV_HOTFIX_HOOK(const Groups*, "__BesetData__GetSplitData_Int32_List__Delegate", this, pos);
        return FirstCostGroups::GetSplitData(pos);
    }
    const ConfigStringDataBase* GetSplitData(int32_t pos, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*, "__BesetData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate",
                         this, pos, index);
        return FirstCostGroups::GetSplitData(pos, index);
    }
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__BesetData__SplitDic_Dictionary__Delegate", this);
        return FirstCostGroups::SplitDic();
    }
};
