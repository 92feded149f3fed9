#pragma once
// The new-server activities. Partial: whether their entry and the zero-cost purchase entry
// show (the main screen's entries ask); the new-server feature completes the checks.
#include <cstdint>
#include <map>
#include <vector>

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

    // One new-server activity as the feature holds it: its row id, and whether it is within
    // its open window and the role reaches its level (set by the feature from the server).
    struct NewServerActivity {
        int32_t OpenActivityId = 0;
        bool Shown = false;
        bool IsShow(int32_t) const { return Shown; }
    };
    // The activity lists of each tab (0 activities, 1 popular, 2 adventure) by activity type.
    std::map<int32_t, std::map<int32_t, std::vector<NewServerActivity>>> TabActivities;
    // Tabs 0 to 2: true when some list of the tab has a first entry that is shown.
    bool CheckTogShow(int32_t tab) const {
        if (tab < 0 || tab > 2) return false;
        auto t = TabActivities.find(tab);
        if (t == TabActivities.end()) return false;
        for (const auto& [type, list] : t->second)
            if (!list.empty() && list.front().IsShow(0)) return true;
        return false;
    }
    // True when the tab holds a non-empty list of that type whose first entry is shown.
    bool CheckActivityShow(int32_t tab, int32_t type) const {
        auto t = TabActivities.find(tab);
        if (t == TabActivities.end()) return false;
        auto l = t->second.find(type);
        return l != t->second.end() && !l->second.empty() && l->second.front().IsShow(0);
    }
    void SetLevelTime(int32_t level, int32_t time) { levelTimes[level] = time; }
};
