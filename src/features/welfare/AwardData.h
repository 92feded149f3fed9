#pragma once
// The welfare hall's data object. Partial: the welfare feature completes it.
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class AwardData : public PadData_base {
public:
    AwardData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Whether the sign-in state has arrived from the server (the welfare feature fills it).
    bool SignReward = false;
    // Asks the server for the sign-in state.
    void GetHallSignInfo();
    // The welfare hall's red dot. Partial: the common rule until the welfare feature adds its own.
    virtual bool CheckWellfareSimpleRed() { return CheckBaseSingleRed(); }
    // A daily ticket of the welfare hall waits (the main screen's welfare dot).
    bool dailyTicket = false;
    bool CheckDailyTicket() const { return dailyTicket; }
};
