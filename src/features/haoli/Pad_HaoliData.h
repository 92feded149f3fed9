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

    // Ends (server seconds) of the periods of the gift tabs that links check; -1 until the gift
    // feature has them from the server, which reads as ended.
    int32_t ChargeEndTime = -1, SevenDayEndTime = -1, RoveEndTime = -1, CircusEndTime = -1;
    int32_t LastChargeEndTime = -1, CostEndTime = -1;
    // Each is true while the remaining time of its period is not negative.
    bool CheckChargeTime() const;
    bool CheckSevenDay() const;
    bool CheckRoveTime() const;
    bool CheckCircusTime() const;
    bool CheckLastChargeTime() const;
    bool CheckCostTime() const;
    // The recharge-reward rows by reward type, and their states (row id -> state, 2 taken).
    std::map<int32_t, std::vector<int32_t>> ChargeRewardRows;
    std::map<int32_t, int32_t> ChargeRewardStates;
    // True while some reward row of that type is missing from the states or is not taken.
    bool CheckChargeReceive(int32_t type) const;
    // True when the role's creation day is listed in extended common constant 71 + n.
    bool CheckTotalChargeTime(int32_t n) const;
    // Whole days from the role's creation date to today's server date, plus 1.
    int32_t GetCurCreateDay() const;
};
