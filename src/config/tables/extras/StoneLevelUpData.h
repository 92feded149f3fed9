#pragma once
// The gem level-up costs by ITEM_ID, parsed from COST_ITEM as the table's container reads its rows (the first row of
// a ITEM_ID with a text wins).
#include "config/FirstCostGroups.h"
#include "config/tables/T_base_stone_levelup.h"

class StoneLevelUpData : public config::FirstCostGroups {
public:
    void SetData(const T_base_stone_levelup& conf) { Add(conf.ITEM_ID, conf.COST_ITEM); }
};
