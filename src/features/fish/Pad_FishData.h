#pragma once
// The fishing data object (registry field "_fishData"). Partial: the day's catch limit, the
// automatic-fishing switch that the role's level-up turns on and the current fishing event's
// reward choice; the fishing feature completes it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_FishData : public PadData_base {
public:
    Pad_FishData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_FishData* Get();

    int32_t FishLimitCount = 0;
    bool autoFish = false;
    // Turns automatic fishing on once the role's level reaches common constant 181 or its VIP
    // level reaches common constant 182 (a missing constant opens nothing).
    void CheckAutoFish();

    // The fishing event the server last announced, none while no event is current.
    std::optional<int32_t> FishEventID;
    // Takes the current event's reward `choice`; without a current event nothing is sent.
    void GetFishEventAWD(int32_t choice);
};
