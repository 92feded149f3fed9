#pragma once
// The transformation costs by transformation id and star level. Filled by the table's container
// as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_transform.h"

class TransformData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_transform& conf) {
        if (!OpenValueDic.HasBase(conf.TRANSFORM_ID)) OpenValueDic.Open(conf.TRANSFORM_ID, conf.STAR_LEVEL);
        OpenValueDic.SetText(conf.TRANSFORM_ID, conf.STAR_LEVEL, conf.COST_ITEM);
    }
    const config::LevelCostGroups& SplitDic() const { return OpenValueDic; }
    // The first cost group at that star level; nullptr when the transformation or the level has
    // no entry, and for the empty list a first row without a cost leaves.
    const ConfigStringDataBase* GetSplitData(int32_t transfId, int32_t index) const {
        const Groups* groups = OpenValueDic.Get(transfId, index);
        return groups && !groups->empty() ? &groups->front() : nullptr;
    }

    config::LevelCostGroups OpenValueDic;
};
