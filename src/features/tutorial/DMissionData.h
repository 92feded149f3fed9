#pragma once
// The activity points of the day and the week as the server reports them: each target's
// progress, the points, the daily and weekly reward boxes and each target's reward state. The
// activity calendar's data object shares its progress and box maps.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "items/BagItemPtr.h"
#include "protocol/proto/daily_activity.pb.h"

class BagItem;

// One point threshold of the common reward table and its reward item.
struct ActiveAward {
    int32_t requireMent = 0;
    BagItemPtr item;
};

class DMissionData {
public:
    using Map = std::map<int32_t, Com::Message::IntIntMapMsg>;

    DMissionData() = default;
    ~DMissionData();
    DMissionData(const DMissionData&) = delete;
    DMissionData& operator=(const DMissionData&) = delete;

    // The game-data registry's current object (set by start-up's installer); null before it.
    static inline std::function<DMissionData*()> Current;

    // The whole state, read whole before it replaces the maps. A reply with a key repeated
    // within one list is dropped (logged): the state stays as it was and the calendar is not told.
    void ActiveInfoResult(const Com::Message::S_ACTIVE_INFO& msg);
    // One target's reward state; without the record nothing changes (logged).
    void ActiveBoxResult(const Com::Message::S_ACTIVE_REWARDBOX& msg);
    // One box's state, daily box first.
    void ActiveAwardResult(const Com::Message::S_ACTIVE_RECEIVE& msg);
    void SetActiveConfig();
    const std::vector<ActiveAward>& ActiveRewardConfig();
    bool isAllComplete() const;

    std::optional<std::vector<ActiveAward>> activeAwards;
    Map processData, weekprossList, dayBoxState, weekBoxState, awardStatus;
    int32_t CurrentActive = 0;
    int32_t WeekActive = 0;

private:
    void HandOver();
};
