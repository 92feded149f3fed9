#pragma once
// The prestige feature's data. Partial: whether today's prestige reward has been taken, and
// the beds the role has learned with the bed shown and the lock of each bed group.
#include <cstdint>
#include <map>
#include <string>

namespace Com::Message {
class S_GET_SHENGWANG_DAILYREWARD;
}

class Pad_PrestigeData {
public:
    // Bit 17 of the daily flag word marks today's reward as taken.
    static constexpr int32_t kDailyRewardBit = 1 << 17;
    static constexpr uint16_t kRefreshDailyReward = 39741, kRefreshPrestige = 39740;
    // PadPrestigeEvents: a bed changed (int bed id); the level-up effect (int kind, int id).
    static constexpr uint16_t kRefreshBed = 39742, kShowPrestigeUpLvLEffect = 39739;

    static Pad_PrestigeData& Instance();

    bool dailyRewardReceived = false;

    // With refresh the prestige panels are told (39741, then 39740).
    void UpdatePrestigeDailyReceive(int32_t flag, bool refresh);
    void HandleGetShengWangDailyReward(const Com::Message::S_GET_SHENGWANG_DAILYREWARD& msg);
    // Bed id -> learned, over every bed the role knows of.
    std::map<int32_t, bool> allBeds;
    // The shown bed groups: group -> the bed shown for it.
    std::map<int32_t, int32_t> showBedGroups;
    // Group -> its toggle is locked (no active bed in it).
    std::map<int32_t, bool> bedTogLocked;
    // Marks the bed learned.
    void RefreshAllBed(int32_t bedId);
    // The group's lock becomes the opposite of whether the bed is active (learned).
    void RefreshShowBedTog(int32_t group, int32_t bedid);
    // A shown group's bed rises to bedId when that is higher; other groups are not shown.
    void RefreshShowBedTogData(int32_t bedId, int32_t groupId, int32_t type);

    // The coloured realm text of a realm id (the head plates' prefix); empty for an unknown id.
    static std::string GetRealmStr(int32_t id);
};
