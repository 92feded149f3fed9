#pragma once
// The fashions the player owns, in two views over the same records: the order of the last full
// list (later arrivals appended) and by fashion id.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "common/OrderedMap.h"
#include "common/TimeData.h"

// One owned fashion.
struct playerFashionMsg {
    int32_t PlayerFashionID = 0;
    int32_t FashionID = 0;
    int32_t Level = 0;
    int32_t State = 0;
    int32_t AvoidTime = 0;
    // The fashion table's TYPE of FashionID; 0 when the id is missing from the table.
    int32_t Type = 0;
    // The countdown of a time-limited fashion (none for a permanent one).
    std::optional<TimeCount> timeleft;
};

class allPlayerFashionData {
public:
    std::vector<std::shared_ptr<playerFashionMsg>> PFashion;
    common::OrderedMap<int32_t, std::shared_ptr<playerFashionMsg>> PFashionDic;

    void Clear();
    // The first record with that player fashion id, or none.
    std::shared_ptr<playerFashionMsg> GetFashionData(int32_t playerFashionID) const;
};
