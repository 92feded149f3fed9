#pragma once
// Item ids of the currencies.
#include <cstdint>

struct BagConst {
    static constexpr int32_t GOLD_TPID = 142101;
    static constexpr int32_t BND_DIAMOND_TPID = 142102;
    static constexpr int32_t DIAMOND_TPID = 142106;
    static constexpr int32_t EQUIP_ENERGY = 142110;
    static constexpr int32_t XINFA_ENERGY = 142112;
    static constexpr int32_t FUYIN_SHENGYUAN = 142130;
};
