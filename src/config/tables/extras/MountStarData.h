#pragma once
// The star attributes and costs by mount id and star level. Filled by the table's container as
// it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_mount_star.h"
#include "hotfix/Hook.h"

class MountStarData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_mount_star& conf) {
        CORV_HOTFIX_HOOK(void, "__MountStarData__SetData_T_base_mount_star_Void__Delegate", this, conf);
        if (!OpenValueDic.HasBase(conf.MOUNT_ID)) {
            OpenValueDic.Open(conf.MOUNT_ID, conf.MOUNT_STAR_LEVEL);
            OpenProValueDic.Open(conf.MOUNT_ID, conf.MOUNT_STAR_LEVEL);
        }
        OpenProValueDic.SetText(conf.MOUNT_ID, conf.MOUNT_STAR_LEVEL, conf.PRO);
        OpenValueDic.SetText(conf.MOUNT_ID, conf.MOUNT_STAR_LEVEL, conf.COST_ITEM);
    }
    const config::LevelCostGroups& SplitDic() const {
        CORV_HOTFIX_HOOK(const config::LevelCostGroups&, "__MountStarData__get_SplitDic_LevelCostGroups__Delegate",
                         this);
        return OpenValueDic;
    }
    // nullptr when the mount id or the level has no entry.
    const Groups* GetProSplitData(int32_t id, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__MountStarData__GetProSplitData_Int32_Int32_List__Delegate", this, id, level);
        return OpenProValueDic.Get(id, level);
    }
    const Groups* GetItemSplitData(int32_t id, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__MountStarData__GetItemSplitData_Int32_Int32_List__Delegate", this, id,
                         level);
        return OpenValueDic.Get(id, level);
    }

    config::LevelCostGroups OpenValueDic;
    config::LevelCostGroups OpenProValueDic;
};
