#pragma once
// The wings data object. Partial: the wings feature completes it; so far the worn wing of the
// login data.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_WingData : public PadData_base {
public:
    Pad_WingData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Id of the wing appearance the role wears (a key of the wing-show table), 0 for none.
    int32_t CurWingEquip = 0;
    // ITEM_ID of the wing-show row of the worn wing; 0 without one.
    int32_t GetBagShowID() const;
    // The wing level and the wing balls' levels and blessings keyed 1, 2, 3 ... (numbered
    // properties).
    int32_t CurWingLevel = 0;
    std::map<int32_t, int32_t> ballLevel, ballBless;
    void UpdateBallLevel(const std::string& value);
    void UpdateBallBless(const std::string& value);
};
