#pragma once
// The recombination costs by mount id and level. Filled by the table's container as it reads
// its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_mount_recombine.h"
#include "hotfix/Hook.h"

class MountRecombineData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_mount_recombine& conf) {
        CORV_HOTFIX_HOOK(void, "__MountRecombineData__SetData_T_base_mount_recombine_Void__Delegate", this, conf);
        if (!OpenValueDic.HasBase(conf.MOUNT_ID)) OpenValueDic.Open(conf.MOUNT_ID, conf.REC_LEVEL);
        OpenValueDic.SetText(conf.MOUNT_ID, conf.REC_LEVEL, conf.COST_ITEM);
    }
    const config::LevelCostGroups& SplitDic() const {
        CORV_HOTFIX_HOOK(const config::LevelCostGroups&, "__MountRecombineData__get_SplitDic_LevelCostGroups__Delegate",
                         this);
        return OpenValueDic;
    }
    // nullptr when the mount id or the level has no entry.
    const Groups* GetSplitData(int32_t id, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__MountRecombineData__GetSplitData_Int32_Int32_Groups__Delegate", this, id,
                         level);
        return OpenValueDic.Get(id, level);
    }

    config::LevelCostGroups OpenValueDic;
};
