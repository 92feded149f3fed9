#pragma once
// The red dots of one worn slot on one forging page: the slot's own flags, then its gem holes.
#include <cstdint>

#include "common/OrderedMap.h"
#include "features/equip/InlayItemRed.h"
#include "hotfix/Hook.h"

class BuildItemRed {
public:
    // The flags first; the holes only when no flag is set, stopping at the first that shows.
    bool CanRed() const {
        CORV_HOTFIX_HOOK(bool, "__BuildItemRed__CanRed_Boolean__Delegate", this);
        if (CanUpLevel || CanStronger || CanOpenBox || CanLianHua || CanHuanCai || CanRemoveStone) return true;
        for (const auto& [hole, red] : ItemReds)
            if (red.CanRed()) return true;
        return false;
    }
    // The hole's entry, made on first use.
    InlayItemRed& Hole(int32_t index) {
        CORV_HOTFIX_HOOK(InlayItemRed&, "__BuildItemRed__Hole_Int32_InlayItemRed__Delegate", this, index);
        return ItemReds.GetOrAdd(index);
    }

    bool CanUpLevel = false;
    bool CanStronger = false;
    bool CanOpenBox = false;
    bool CanLianHua = false;
    bool CanHuanCai = false;
    bool CanRemoveStone = false;
    // Gem hole index -> its dots.
    common::OrderedMap<int32_t, InlayItemRed> ItemReds;
};
