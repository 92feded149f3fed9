#pragma once
// The first-recharge data object (registry field "_firstchargeData"). Partial: the state of the
// first-recharge reward as the server's numbered property gives it; the recharge feature
// completes it.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_FirstChargeData : public PadData_base {
public:
    Pad_FirstChargeData(std::string padName, std::string padMemu)
        : PadData_base(std::move(padName), std::move(padMemu)) {}
    int32_t firstChargeReceiveState = 0;
};
