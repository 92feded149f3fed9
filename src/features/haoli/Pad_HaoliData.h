#pragma once
// The gift hall's data object. Partial: the gift feature completes it.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_HaoliData : public PadData_base {
public:
    Pad_HaoliData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Set until the first red-dot check has asked the server for every gift list.
    bool InitRed = true;

    // Ends (server seconds) of the week card, the month card and the red card.
    int32_t WeekCardEndTime = 0, MonthCardEndTime = 0;
    int32_t RedCardEndTime = 0;
    void SetEndTime(int32_t weekcardTime, int32_t monthcardTime) {
        WeekCardEndTime = weekcardTime;
        MonthCardEndTime = monthcardTime;
    }
};
