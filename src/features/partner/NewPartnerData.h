#pragma once
// The partner data object (registry field "PartnerDataTemp"). Partial: the partner feature
// completes it; so far the partner the player has out.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class NewPartnerData : public PadData_base {
public:
    NewPartnerData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Item id of the active partner, 0 for none.
    int32_t UsePartnerId = 0;
};
