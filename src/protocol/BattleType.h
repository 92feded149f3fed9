#pragma once
// Battle types of maps as the scene messages carry them (12, 17 and 18 have no name).
#include <cstdint>

enum class BattleType : int32_t {
    BATTLE_TYPE_BIG_MAP = 1,
    BATTLE_TYPE_SINGLE_INS = 2,
    BATTLE_TYPE_ZLDT = 3,
    BATTLE_TYPE_JCT = 4,
    BATTLE_TYPE_QZBG = 5,
    BATTLE_TYPE_JHPD = 6,
    BATTLE_TYPE_HLDZ = 7,
    BATTLE_TYPE_XLZD = 8,
    BATTLE_TYPE_CAMP = 9,
    BATTLE_TYPE_CAMP_BOSS = 10,
    BATTLE_TYPE_MSZC = 11,
    BATTLE_TYPE_MARRY = 13,
    BATTLE_TYPE_MUILT_INS = 14,
    BATLE_TYPE_GUILD_FEIF = 15,
    BATLE_TYPE_SINGLE_PVP = 16,
    BATLE_TYPE_HERO_TEST = 19,
    BATTLE_TYPE_Exp = 20,
    BATTLE_TYPE_PVP1V1 = 21,
    BATTLE_TYPE_PVP3V3 = 22,
    BATTLE_TYPE_PVP3V3TRANS = 23,
    BATTLE_TYPE_CORPS = 24,
    BATTLE_SIGN_UP = 25,
    BATLE_TYPE_GUILD_YUANGU_BOSS = 26,
    BATLE_TYPE_GUILD_GODDESS = 27,
    BATLE_TYPE_GUILD_FEAST = 28,
    BATLE_TYPE_KUAFU = 29,
    BATLE_TYPE_CROSS_BOSS = 30,
    BATLE_TYPE_CROSS_SINGLE = 31,
};

// Types 1 and 25 count as being outside any level.
constexpr bool IsOutsideLevel(int32_t battleType) {
    return battleType == int32_t(BattleType::BATTLE_TYPE_BIG_MAP) || battleType == int32_t(BattleType::BATTLE_SIGN_UP);
}
