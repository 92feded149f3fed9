#pragma once
// The prestige feature's data. Partial: whether today's prestige reward has been taken.
#include <cstdint>
#include <string>

namespace Com::Message {
class S_GET_SHENGWANG_DAILYREWARD;
}

class Pad_PrestigeData {
public:
    // Bit 17 of the daily flag word marks today's reward as taken.
    static constexpr int32_t kDailyRewardBit = 1 << 17;
    static constexpr uint16_t kRefreshDailyReward = 39741, kRefreshPrestige = 39740;

    static Pad_PrestigeData& Instance();

    bool dailyRewardReceived = false;

    // With refresh the prestige panels are told (39741, then 39740).
    void UpdatePrestigeDailyReceive(int32_t flag, bool refresh);
    void HandleGetShengWangDailyReward(const Com::Message::S_GET_SHENGWANG_DAILYREWARD& msg);
    // The coloured realm text of a realm id (the head plates' prefix); empty for an unknown id.
    static std::string GetRealmStr(int32_t id);
};
