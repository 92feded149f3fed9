#pragma once
// Shared numeric constants beside the config tables.
#include <cstdint>

struct CommonConstant {
    static constexpr int32_t ODDS_BASE = 1000;
    static constexpr int32_t DEFAULT_WORLD_LEVEL = 60;
    static constexpr int32_t CURRENT_WORLD_LEVEL = 60;
    // Categories of the common price table.
    static constexpr int32_t CATEGORY_ACTIVE = 1;
    static constexpr int32_t CATEGORY_INSTANCE = 2;
    static constexpr int32_t CATEGORY_JCT = 3;
    static constexpr int32_t KEY_1 = 1;
    static constexpr int32_t KEY_8 = 8;
    static constexpr int32_t KEY_9 = 9;
    static constexpr int32_t KEY_10 = 10;
    static constexpr int32_t KEY_11 = 11;
    static constexpr int32_t KEY_12 = 12;
    static constexpr int32_t KEY_13 = 13;
    static constexpr int32_t KEY_14 = 14;
    static constexpr int32_t KEY_15 = 15;
    static constexpr int32_t KEY_20 = 20;
    static constexpr int32_t KEY_21 = 21;
};

struct constants_define {
    static constexpr uint32_t UINT_MIN = 0;
    // Not the type's minimum: the game's own sentinel.
    static constexpr int32_t INT_MIN_ = -9999999;
};
