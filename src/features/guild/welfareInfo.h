#pragma once
// Today's guild welfare as the server last showed it: whether it was taken, the boxes' states
// (0 not reached, 1 reached, 2 claimed) and how many members took it.
#include <cstdint>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"

class welfareInfo {
public:
    int32_t status = 0;
    common::OrderedMap<int32_t, int32_t> giftstates;
    int32_t playerNum = 0;
    // A box the server never named is not reached.
    int32_t GetGiftstatesById(int32_t key) const {
        CORV_HOTFIX_HOOK(int32_t, "__welfareInfo__GetGiftstatesById_Int32_Int32__Delegate", this, key);
        return giftstates.GetOr(key, 0);
    }
};
