#pragma once
// The drifting bottle's data: the rewards of the last opening, item id to count in arrival order.
#include <cstdint>
#include <string>
#include <utility>

#include "common/OrderedMap.h"
#include "protocol/proto/small_event.pb.h"
#include "ui/PadData_base.h"

class Pad_DriftingBottleData : public PadData_base {
public:
    Pad_DriftingBottleData(std::string padName, std::string padMemu)
        : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The rewards anew: items, then experience (as item 142103), then lucky items; the first
    // pair of an id wins. Posts OpenFloater to the bottle panel.
    void SynOpenFloater(const Com::Message::S_OPEN_FLOATER& msg);

    static constexpr int32_t kExpItemId = 142103;
    common::OrderedMap<int32_t, int32_t> Reward;
};
