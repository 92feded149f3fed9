#pragma once
// One purchase kind of the dice game: its kind, unit price, key, purchases made and limit
// (LimitCnt - Cnt remain). The dice game fills them from extended constant 113 and the server's
// counts.
#include <cstdint>
#include "hotfix/Hook.h"

struct PlayCarpBuyInfo {
    // The entry of this kind carries the game's free maximum.
    static constexpr int32_t kFreeMaxType = 4;
    int32_t Type = 0;
    int32_t Money = 0;
    int32_t Pos = 0;
    int32_t Cnt = 0;
    int32_t LimitCnt = 0;
    int32_t Left() const {
        CORV_HOTFIX_HOOK(int32_t, "__PlayCarpBuyInfo__Left_Int32__Delegate", this);
        return LimitCnt - Cnt;
    }
};
