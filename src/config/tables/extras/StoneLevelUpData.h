#pragma once
// The gem level-up costs by ITEM_ID, parsed from COST_ITEM as the table's container reads its rows (the first row of
// a ITEM_ID with a text wins).
#include "config/FirstCostGroups.h"
#include "config/tables/T_base_stone_levelup.h"
#include "hotfix/Hook.h"

class StoneLevelUpData : public config::FirstCostGroups {
public:
    void SetData(const T_base_stone_levelup& conf) {
        CORV_HOTFIX_HOOK(void, "__StoneLevelUpData__SetData_T_base_stone_levelup_Void__Delegate", this, conf);
        Add(conf.ITEM_ID, conf.COST_ITEM);
    }
    // The lookups under this table's own patch slots (the shared ones serve every cost table).
    const Groups* GetSplitData(int32_t itemId) const {
        CORV_HOTFIX_HOOK(const Groups*, "__StoneLevelUpData__GetSplitData_Int32_List__Delegate", this, itemId);
        return FirstCostGroups::GetSplitData(itemId);
    }
    const ConfigStringDataBase* GetSplitData(int32_t itemId, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*, "__StoneLevelUpData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate",
                         this, itemId, index);
        return FirstCostGroups::GetSplitData(itemId, index);
    }
    const common::OrderedMap<int32_t, Groups>& SplitDic() const {
        using Result = const common::OrderedMap<int32_t, Groups>&;
        CORV_HOTFIX_HOOK(Result, "__StoneLevelUpData__SplitDic_Dictionary__Delegate", this);
        return FirstCostGroups::SplitDic();
    }
};
