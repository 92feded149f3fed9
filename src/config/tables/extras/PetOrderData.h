/*
 * Spreads each pet order row over three LevelCostGroups that share the same keys, base id and
 * order level: costs, attributes and compose items. SetData fills them together, and each getter
 * reads just one of them.
 */
#pragma once
// The order attributes, costs and compose items by pet base id and order level. Filled by the table's container as it reads its rows.
#include <cstdint>

#include "config/LevelCostGroups.h"
#include "config/tables/T_base_pet_order.h"
#include "hotfix/Hook.h"

class PetOrderData {
public:
    using Groups = config::LevelCostGroups::Groups;

    void SetData(const T_base_pet_order& conf) {
        CORV_HOTFIX_HOOK(void, "__PetOrderData__SetData_T_base_pet_order_Void__Delegate", this, conf);
        // Only the cost groups are asked whether the base id is known, and the answer stands for
        // all three. They must therefore be opened together, with the same level; a base id opened
        // in one alone would leave the others without it.
        if (!OpenValueDic.HasBase(conf.PET_BASE_ID)) {
            OpenValueDic.Open(conf.PET_BASE_ID, conf.ORDER_LEVEL);
            OpenProValueDic.Open(conf.PET_BASE_ID, conf.ORDER_LEVEL);
            OpenComposItemValueDic.Open(conf.PET_BASE_ID, conf.ORDER_LEVEL);
        }
        OpenProValueDic.SetText(conf.PET_BASE_ID, conf.ORDER_LEVEL, conf.PRO);
        OpenValueDic.SetText(conf.PET_BASE_ID, conf.ORDER_LEVEL, conf.COST_ITEM);
        OpenComposItemValueDic.SetText(conf.PET_BASE_ID, conf.ORDER_LEVEL, conf.COMPOSE_ITEM);
    }
    const config::LevelCostGroups& SplitDic() const {
        CORV_HOTFIX_HOOK(const config::LevelCostGroups&, "__PetOrderData__get_SplitDic_LevelCostGroups__Delegate",
                         this);
        // Gives the costs only; attributes and compose items are reached through their own
        // getters.
        return OpenValueDic;
    }
    const Groups* GetProSplitData(int32_t baseId, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__PetOrderData__GetProSplitData_Int32_Int32_List__Delegate", this, baseId,
                         level);
        // nullptr when the base id or the level has no entry; the same holds for the two getters
        // below.
        return OpenProValueDic.Get(baseId, level);
    }
    const Groups* GetItemSplitData(int32_t baseId, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__PetOrderData__GetItemSplitData_Int32_Int32_List__Delegate", this, baseId,
                         level);
        return OpenValueDic.Get(baseId, level);
    }
    const Groups* GetComposItemSplitData(int32_t baseId, int32_t level) const {
        CORV_HOTFIX_HOOK(const Groups*, "__PetOrderData__GetComposItemSplitData_Int32_Int32_List__Delegate", this,
                         baseId, level);
        return OpenComposItemValueDic.Get(baseId, level);
    }

    config::LevelCostGroups OpenValueDic;
    config::LevelCostGroups OpenProValueDic;
    config::LevelCostGroups OpenComposItemValueDic;
};
