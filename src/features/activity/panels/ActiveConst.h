/*
 * A plain name scope: the members are static constexpr ints, so there is nothing to construct and
 * the values can serve as case labels or array bounds.
 */
#pragma once
// Activity ids of the daily-activity table the client names, and a few counts of theirs.
struct ActiveConst {
    // The ids are neither contiguous nor in ascending order: 17 is followed by 20, 79 stands after
    // 81, and 68, 31, 33 and 70 close the list. Check a new id against the whole list, since two
    // equal values compile without complaint.
    static constexpr int ACTIVE_BAOTU = 1, ACTIVE_PIAOLIUPING = 2, ACTIVE_JIZI = 3, ACTIVE_DATI = 4,
                         ACTIVE_XIWANGSHU = 5, ACTIVE_XUANSHANG = 6, ACTIVE_RICHANG = 7, ACTIVE_SLZD = 8,
                         ACTIVE_RYZS = 9, ACTIVE_PTFB = 10, ACTIVE_ZDFB = 11, ACTIVE_JBFB = 12, ACTIVE_JYFB = 13,
                         ACTIVE_QHFB = 14, ACTIVE_QGFB = 15, ACTIVE_BSFB = 16, ACTIVE_SBFB = 17, ACTIVE_PMBS = 20,
                         ACTIVE_YEBS = 21, ACTIVE_MXT = 22, ACTIVE_CBT = 23, ACTIVE_DRJJ = 24, ACTIVE_PVP_1V1 = 25,
                         ACTIVE_PVP_3V3 = 26, ACTIVE_PVP_3V3TRANS = 27, ACTIVE_MSZC = 28, ACTIVE_JTZ = 29,
                         ELF_PREDICT = 71, ACTIVE_JXBOSS = 72, ACTIVE_YZBOSS = 73, ACTIVE_CLANFEAST = 80,
                         ACTIVE_QUESTION = 81, ACTIVE_SWNS = 79, CROSS_SERVER_BOSS = 93, CROSS_SINGLE = 95,
                         ACTIVE_YABIAO = 68, ACTIVE_DIAOYU = 31, ACTIVE_MXD = 33, ACTIVE_SZHJ = 70;
    // Counts.
    static constexpr int HD_WEAKONE_NUM = 3, HD_WEAKTWO_NUM = 10, HZ_WEAKONE_NUM = 3, HZ_WEAKTWO_NUM = 10,
                         RY_WEAKONE_NUM = 6, RY_WEAKTWO_NUM = 10;
};
