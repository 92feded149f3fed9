#pragma once
// The cost groups of each level of the equipment level-up table, split from COST_ITEM.
#include <cstdint>
#include <vector>

#include "common/OrderedMap.h"
#include "config/ConfigStringDataBase.h"
#include "hotfix/Hook.h"

struct T_base_levelup_cost;

class LevelupConstData {
public:
    // The first row of a level with a non-empty COST_ITEM wins.
    void SetData(const T_base_levelup_cost& conf);
    using SplitMap = common::OrderedMap<int32_t, std::vector<ConfigStringDataBase>>;
    const common::OrderedMap<int32_t, std::vector<ConfigStringDataBase>>& SplitDic() const {
        CORV_HOTFIX_HOOK(const SplitMap&, "__LevelupConstData__get_SplitDic_Dictionary__Delegate", this);
        return OpenValueDic;
    }
    const std::vector<ConfigStringDataBase>* GetSplitData(int32_t level) const;
    const ConfigStringDataBase* GetSplitData(int32_t level, int32_t index) const;

private:
    common::OrderedMap<int32_t, std::vector<ConfigStringDataBase>> OpenValueDic;
};
