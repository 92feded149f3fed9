/*
 * Collects the PRO text of handbook rows in one LevelCostGroups and answers lookups by base id and
 * level. SetData has to run for the rows before the getters can find them.
 */
#pragma once
// The handbook attributes by base id and level. Filled by the table's container as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_pet_handbook.h"
#include "hotfix/Hook.h"

class PetHandBookData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_pet_handbook& conf) {
        CORV_HOTFIX_HOOK(void, "__PetHandBookData__SetData_T_base_pet_handbook_Void__Delegate", this, conf);
        // Open runs only while the base id is unknown, with the level of the row that brings it;
        // SetText then runs for every row, that one included.
        if (!OpenProValueDic.HasBase(conf.HANDBOOK_BASE_ID)) OpenProValueDic.Open(conf.HANDBOOK_BASE_ID, conf.HANDBOOK_LEVEL);
        OpenProValueDic.SetText(conf.HANDBOOK_BASE_ID, conf.HANDBOOK_LEVEL, conf.PRO);
    }
    const config::LevelCostGroups& SplitDic() const {
        CORV_HOTFIX_HOOK(const config::LevelCostGroups&, "__PetHandBookData__get_SplitDic_LevelCostGroups__Delegate",
                         this);
        return OpenProValueDic;
    }
    const Groups* GetProSplitData(int32_t baseId, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__PetHandBookData__GetProSplitData_Int32_Int32_Groups__Delegate", this, baseId,
                         level);
        // nullptr when the base id or the level has no entry.
        return OpenProValueDic.Get(baseId, level);
    }

    config::LevelCostGroups OpenProValueDic;
};
