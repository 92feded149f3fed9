#pragma once
// The gift hall's data object. Partial: the gift feature completes it.
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_HaoliData : public PadData_base {
public:
    Pad_HaoliData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Set until the first red-dot check has asked the server for every gift list.
    bool InitRed = true;
};
