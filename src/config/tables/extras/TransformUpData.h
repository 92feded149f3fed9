#pragma once
// The advancement item experience by group id and group level. Filled by the table's container
// as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_transform_up.h"

class TransformUpData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_transform_up& conf) {
        if (!OpenValueDic.HasBase(conf.GROUP_ID)) OpenValueDic.Open(conf.GROUP_ID, conf.GROUP_LEVEL);
        OpenValueDic.SetText(conf.GROUP_ID, conf.GROUP_LEVEL, conf.ITEM_EXP);
    }
    const config::LevelCostGroups& SplitDic() const { return OpenValueDic; }
    // nullptr when the group or the level has no entry.
    const Groups* GetSplitData(int32_t groupId, int32_t index) const { return OpenValueDic.Get(groupId, index); }

    config::LevelCostGroups OpenValueDic;
};
