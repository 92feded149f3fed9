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
};
