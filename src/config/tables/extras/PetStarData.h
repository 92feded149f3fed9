#pragma once
// The star attributes and costs by pet base id and star level. Filled by the table's container as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_pet_star.h"
#include "hotfix/Hook.h"

class PetStarData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_pet_star& conf) {
        CORV_HOTFIX_HOOK(void, "__PetStarData__SetData_T_base_pet_star_Void__Delegate", this, conf);
        if (!OpenValueDic.HasBase(conf.PET_BASE_ID)) {
            OpenValueDic.Open(conf.PET_BASE_ID, conf.SATR_LEVEL);
            OpenProValueDic.Open(conf.PET_BASE_ID, conf.SATR_LEVEL);
        }
        OpenProValueDic.SetText(conf.PET_BASE_ID, conf.SATR_LEVEL, conf.PRO);
        OpenValueDic.SetText(conf.PET_BASE_ID, conf.SATR_LEVEL, conf.COST_ITEM);
    }
    const config::LevelCostGroups& SplitDic() const {
        CORV_HOTFIX_HOOK(const config::LevelCostGroups&, "__PetStarData__get_SplitDic_LevelCostGroups__Delegate", this);
        return OpenValueDic;
    }
    const Groups* GetProSplitData(int32_t baseId, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__PetStarData__GetProSplitData_Int32_Int32_List__Delegate", this, baseId,
                         level);
        return OpenProValueDic.Get(baseId, level);
    }
    const Groups* GetItemSplitData(int32_t baseId, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__PetStarData__GetItemSplitData_Int32_Int32_List__Delegate", this, baseId,
                         level);
        return OpenValueDic.Get(baseId, level);
    }

    config::LevelCostGroups OpenValueDic;
    config::LevelCostGroups OpenProValueDic;
};
