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
};
