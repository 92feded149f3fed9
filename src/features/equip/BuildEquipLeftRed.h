#pragma once
// The red dots of one forging page: server slot -> the slot's dots (only slots that show one).
#include <cstdint>

#include "common/OrderedMap.h"
#include "features/equip/BuildItemRed.h"
#include "hotfix/Hook.h"

class BuildEquipLeftRed {
public:
    bool CanRed() const {
        CORV_HOTFIX_HOOK(bool, "__BuildEquipLeftRed__CanRed_Boolean__Delegate", this);
        for (const auto& [pos, red] : Items)
            if (red.CanRed()) return true;
        return false;
    }

    common::OrderedMap<int32_t, BuildItemRed> Items;
};
