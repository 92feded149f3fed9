#pragma once
// The operator activities' data object (registry field "BackStageAppData"). Partial: the rank
// score of the server's numbered property; the operator activities complete it.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class BackStageAppData : public PadData_base {
public:
    BackStageAppData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    int32_t rankScore = 0;
};
