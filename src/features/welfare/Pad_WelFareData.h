#pragma once
// The welfare-hall data object (registry field "WelfareData"). Partial: the welfare hall
// completes it; so far the offline report and the offer test the tips layer reads.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "ui/PadData_base.h"

namespace Com::Message {
class S_OFFLINE_INFO;
}

class Pad_WelFareData : public PadData_base {
public:
    // The main role's offline times, read from the role data above (set at start-up; unset: no
    // role).
    struct RoleOffline {
        int32_t useOffineTm = 0;
        int32_t SumExitTime = 0;
    };
    static inline std::function<std::optional<RoleOffline>()> RoleOfflineTimes;

    using PadData_base::PadData_base;

    // An offline award waits: the role has offline minutes in use, the offer has not been
    // taken since the login, and the last offline report lists items.
    bool HasOffLineAward() const;

    // Cleared when the offline-reward entry is used; set again by the next login.
    bool firstShowOff = false;
    // The offline-experience red dot: on while the role has offline time to use.
    bool offlineExpRed = false;
    void CheckOfflineExpRed();
    // The last offline report of the server (the kinds that are neither 1 nor 2).
    std::shared_ptr<const Com::Message::S_OFFLINE_INFO> offlineMsg;
    // The ticket rewards taken (numbered property 206): the ids of the comma-separated text.
    std::set<int32_t> receivedTicketRewards;
    void UpdateReceiveReward(const std::string& strvalue);
};
