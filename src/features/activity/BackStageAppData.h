#pragma once
// The operator activities' data object (registry field "BackStageAppData"). Partial: the rank
// score of the server's numbered property and the lottery's showing flag; the operator
// activities complete it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class BackStageAppData : public PadData_base {
public:
    BackStageAppData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    int32_t rankScore = 0;
    // The operator lottery is showing its own result: features that announce a gain (the bag's
    // floating texts, the obtained-pet display) stay quiet meanwhile.
    bool IsOpenLottery = false;
    // The flash sales' bought counts: activity id -> offer id -> bought (the flash-sale page fills it).
    std::map<int32_t, std::map<int32_t, int32_t>> flashSaleStateByAppid;
};
