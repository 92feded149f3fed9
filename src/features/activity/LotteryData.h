#pragma once
// Lottery data of the current role. Partial: the lottery feature completes it.
#include <cstdint>
#include <map>

class LotteryData {
public:
    // The lucky-treasury store's slot id by item id.
    std::map<int32_t, int32_t> storageIdDic;
};
