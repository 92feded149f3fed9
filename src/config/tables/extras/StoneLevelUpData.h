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
};
