#pragma once
// The welfare hall's data object. Partial: the welfare feature completes it.
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class AwardData : public PadData_base {
public:
    AwardData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
};
