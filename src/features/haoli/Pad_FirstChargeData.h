#pragma once
// The first-recharge data object (registry field "_firstchargeData"): the claim flag of today's
// first-recharge reward (the received state lives in the role's extended flag), the entry's red
// dot and the server's answer to a claim.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/MainGuiEvents.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class S_RECEIVE_FIRST_PAY;
}

// UI messages of the first-recharge panel.
enum class PadFirstChargeEvents : uint16_t { Initial = 40167, UpdateData = 40168, MaxValue = 40171 };

class Pad_FirstChargeData : public PadData_base {
public:
    // The level from which the entry's red dot shows.
    static constexpr int32_t kRedLevel = 15;
    // The main screen's message to re-evaluate which entries it shows.
    static constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;

    Pad_FirstChargeData(std::string padName, std::string padMemu)
        : PadData_base(std::move(padName), std::move(padMemu)) {}
    bool ShowApp = false;
    // Not 0: today's claim is made (set by the server's numbered property).
    int32_t firstChargeReceiveState = 0;

    bool CheckSingleRed() override;
    // The main screen re-evaluates which entries it shows.
    void CheckAppShow();
    void HandleReceiveFirstPay(const Com::Message::S_RECEIVE_FIRST_PAY& msg);
    void InitData();
};
