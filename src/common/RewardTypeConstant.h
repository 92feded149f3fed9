#pragma once
// The numeric keys of property and reward kinds: the keys of the role's property sync and the
// types of reward items. 32-65, 201-247 and 402-410 are the numbered properties of the other
// property message; the ones named here are those the sync and the rewards name.
#include <cstdint>

struct RewardTypeConstant {
    static constexpr int32_t MONEY = 1, EXP = 2, HONOR = 3, FEATS = 4, ITEM = 6, WUXUN = 7, SHENGWANG = 8,
                             XUNSHOU = 9, HUNLI = 10, NENGLIANG = 11, GEMNENGLIANG = 12, XINFANENGLIANG = 13,
                             BINDYB = 14, YB = 15, SKILLPOINT = 16, TITLE = 17, HONOR_GOLD = 18, SACRED_GOLD = 19,
                             RANKSACRED_GOLD = 20, LEVEL = 21, CHUANGONGSTATE = 23, EXPFROM = 24,
                             DRAGONBIGREWARD = 25, ATTRIBUTE_POINT = 26, ZZ_SKILL_POINT = 27, HOME_PET_NUM = 28,
                             REDYB = 30, BLOODPOOL = 31, TAIL_LEVEL = 36, QT_FORGE = 46, QT_DRESS = 50,
                             WING_DRESS = 62, ATTR_RED_NAME = 65, SMALL = 100, BIG = 101, NORMAL = 102,
                             ORIGINAL = 103, EXP_POOL = 407;
};
