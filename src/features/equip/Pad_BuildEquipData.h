#pragma once
// The equipment-building data object (registry field "BuildEquip"). Partial: the refining count
// of the server's numbered property; the forging feature completes it.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_BuildEquipData : public PadData_base {
public:
    Pad_BuildEquipData(std::string padName, std::string padMemu)
        : PadData_base(std::move(padName), std::move(padMemu)) {}
    int32_t SuccinctProNum = 0;
};
