#pragma once
// The gift hall's data object. Partial: the gift feature completes it.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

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
    // The red card's seconds left by the server clock, -1 once it has expired (or never ran).
    int32_t GetRedCardLeftTime() const;
    // The numbered properties of the recharge gifts: the last-charge rewards taken, the last
    // charge day, the day rewards taken, and day -> charges.
    std::vector<int32_t> receiveLastCharge, receiveDayReward;
    int32_t lastChargeDay = 0;
    std::map<int32_t, int32_t> chargeNumByDay;
    void UpdateReceiveLastCharge(const std::string& value);
    void UpdateLastChargeDay(int32_t value);
    void UpdateReceiveDayReward(const std::string& value);
    void UpdateChargeNumByDay(const std::string& value);
};
