#pragma once
// The advancement item experience by group id and group level. Filled by the table's container
// as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_transform_up.h"
#include "hotfix/Hook.h"

class TransformUpData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_transform_up& conf) {
        CORV_HOTFIX_HOOK(void, "__TransformUpData__SetData_T_base_transform_up_Void__Delegate", this, conf);
        if (!OpenValueDic.HasBase(conf.GROUP_ID)) OpenValueDic.Open(conf.GROUP_ID, conf.GROUP_LEVEL);
        OpenValueDic.SetText(conf.GROUP_ID, conf.GROUP_LEVEL, conf.ITEM_EXP);
    }
    const config::LevelCostGroups& SplitDic() const {
        CORV_HOTFIX_HOOK(const config::LevelCostGroups&, "__TransformUpData__get_SplitDic_LevelCostGroups__Delegate",
                         this);
        return OpenValueDic;
    }
    // nullptr when the group or the level has no entry.
    const Groups* GetSplitData(int32_t groupId, int32_t index) const {
        CORV_HOTFIX_HOOK(const Groups*, "__TransformUpData__GetSplitData_Int32_Int32_Groups__Delegate", this, groupId,
                         index);
        return OpenValueDic.Get(groupId, index);
    }

    config::LevelCostGroups OpenValueDic;
};
