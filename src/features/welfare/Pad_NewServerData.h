#pragma once
// The new-server activities. Partial: whether their entry and the zero-cost purchase entry
// show (the main screen's entries ask); the new-server feature completes the checks.
#include <cstdint>
#include <map>

class Pad_NewServerData {
public:
    static Pad_NewServerData& Instance() {
        static Pad_NewServerData data;
        return data;
    }
    // 1: the entry shows.
    int32_t ShowApp = 0;
    int32_t ShowZeroBuy = 0;
    // The king card's state as the login data gives it.
    int32_t KingCardState = 0;
    // Recompute ShowApp and ShowZeroBuy from the activities held (they keep their values
    // until the feature fills them).
    void CheckAppShow() {}
    void CheckZeroBuyShow() {}
    // The server time (seconds) at which each level was reached; a later report wins.
    std::map<int32_t, int32_t> levelTimes;
    void SetLevelTime(int32_t level, int32_t time) { levelTimes[level] = time; }
};
