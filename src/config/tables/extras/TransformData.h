#pragma once
// The transformation costs by transformation id and star level. Filled by the table's container
// as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_transform.h"
#include "hotfix/Hook.h"

class TransformData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_transform& conf) {
        CORV_HOTFIX_HOOK(void, "__TransformData__SetData_T_base_transform_Void__Delegate", this, conf);
        if (!OpenValueDic.HasBase(conf.TRANSFORM_ID)) OpenValueDic.Open(conf.TRANSFORM_ID, conf.STAR_LEVEL);
        OpenValueDic.SetText(conf.TRANSFORM_ID, conf.STAR_LEVEL, conf.COST_ITEM);
    }
    const config::LevelCostGroups& SplitDic() const {
        CORV_HOTFIX_HOOK(const config::LevelCostGroups&, "__TransformData__get_SplitDic_LevelCostGroups__Delegate",
                         this);
        return OpenValueDic;
    }
    // The first cost group at that star level; nullptr when the transformation or the level has
    // no entry, and for the empty list a first row without a cost leaves.
    const ConfigStringDataBase* GetSplitData(int32_t transfId, int32_t index) const {
        CORV_HOTFIX_HOOK(const ConfigStringDataBase*,
                         "__TransformData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate", this, transfId,
                         index);
        const Groups* groups = OpenValueDic.Get(transfId, index);
        return groups && !groups->empty() ? &groups->front() : nullptr;
    }

    config::LevelCostGroups OpenValueDic;
};
