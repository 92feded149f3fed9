#pragma once
// The handbook attributes by base id and level. Filled by the table's container as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_pet_handbook.h"

class PetHandBookData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_pet_handbook& conf) {
        if (!OpenProValueDic.HasBase(conf.HANDBOOK_BASE_ID)) OpenProValueDic.Open(conf.HANDBOOK_BASE_ID, conf.HANDBOOK_LEVEL);
        OpenProValueDic.SetText(conf.HANDBOOK_BASE_ID, conf.HANDBOOK_LEVEL, conf.PRO);
    }
    const config::LevelCostGroups& SplitDic() const { return OpenProValueDic; }
    const Groups* GetProSplitData(int32_t baseId, int32_t level) const { return OpenProValueDic.Get(baseId, level); }

    config::LevelCostGroups OpenProValueDic;
};
