#pragma once
// The kinds of ranking the ranking panel shows, and the panel's per-kind entry of its left-hand
// list (its values come from the panel's template).
#include <cstdint>

enum class RankType : int32_t {
    ZHANLI = 1,
    DENGJI = 2,
    BIANSHEN = 3,
    CHONGWU = 4,
    SHIZHUANG = 5,
    ZUOQI = 6,
    BAOSHI = 7,
    SHENGWANG = 8,
    ZHUANGBEI = 9,
    SHENGMINGLI = 10,
    GONGJILI = 11,
    FANGYULI = 12,
    JUNTUANZHANLI = 13,
    JUNTUANDENGJI = 14,
    Tail = 15,
    YULIU16 = 16,
    YULIU17 = 17,
    DIAOYU = 18,
    HONGBAO = 19,
    CHENGJIU = 20,
    YULIU21 = 21,
    YULIU22 = 22,
    YULIU23 = 23,
    ShengZhuang = 24,
    HUANJINGJINGSU = 25,
    SHENSHENGGUANGCHANG = 26,
    SHARENSHU = 27,
    SIWANGSHU = 28,
    JIUCHONGTIAN = 29,
    CHARMMAN = 30,
    CHARMWOMAN = 31,
};

struct RankTypeInfo {
    int32_t leftToggleIndex = 0;
    RankType rankType = RankType::BAOSHI;
    // Below 2 the kind has no career filter and is asked with career index 0.
    int32_t UpToggleNum = 0;
};
