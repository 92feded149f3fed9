#pragma once
// The red dots of one worn slot on one forging page: the slot's own flags, then its gem holes.
#include <cstdint>

#include "common/OrderedMap.h"
#include "features/equip/InlayItemRed.h"

class BuildItemRed {
public:
    // The flags first; the holes only when no flag is set, stopping at the first that shows.
    bool CanRed() const {
        if (CanUpLevel || CanStronger || CanOpenBox || CanLianHua || CanHuanCai || CanRemoveStone) return true;
        for (const auto& [hole, red] : ItemReds)
            if (red.CanRed()) return true;
        return false;
    }
    // The hole's entry, made on first use.
    InlayItemRed& Hole(int32_t index) { return ItemReds.GetOrAdd(index); }

    bool CanUpLevel = false;
    bool CanStronger = false;
    bool CanOpenBox = false;
    bool CanLianHua = false;
    bool CanHuanCai = false;
    bool CanRemoveStone = false;
    // Gem hole index -> its dots.
    common::OrderedMap<int32_t, InlayItemRed> ItemReds;
};
