#pragma once
// The login-gift data object (registry field "_logingiftData"). Partial: the welfare feature
// completes it (the reward list of the login days and their claims); so far the state the main
// screen's login-gift entry reads.
#include <cstdint>
#include <vector>

#include "ui/PadData_base.h"

struct T_base_login_reward;

class Pad_LoginGiftData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // Every login reward has been claimed (the entry goes).
    bool IsReceiveAllRewards() const { return receivedAll; }
    // The first reward that can be claimed now, or null.
    const T_base_login_reward* GetFirstCanReceiveData() const { return firstCanReceive; }
    // Today's reward waits to be claimed (the entry's effect shows).
    bool CheckCurrentIsReward() const { return currentIsReward; }

    bool receivedAll = false, currentIsReward = false;
    const T_base_login_reward* firstCanReceive = nullptr;
};
