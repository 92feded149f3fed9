#pragma once
// Guild data of the current role. Partial: the guild feature completes it.
#include <cstdint>

class ClanData {
public:
    int32_t qiuZhuTimes = 0;
    int32_t GuildShopRefrshCount = 0;
    int32_t GuildShopJieBiaoRefrshCount = 0;
};
