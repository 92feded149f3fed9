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

    // The login gifts taken (reward ids, in the order taken).
    std::vector<int32_t> haveReceiveList;
    static constexpr uint16_t kLoginGiftChanged = 39134;
    // Adds the taken ids not held yet (a tip for each only with isShowTip) and tells the
    // login-gift page.
    void UpdateHaveReceiveList(const std::vector<int32_t>& ids, bool isShowTip);
    const T_base_login_reward* firstCanReceive = nullptr;

    // The artifact's login gift was received: its reward id joins the taken ones (once).
    void AddShenQi(int32_t id);
    // Refreshes the login-gift summary's entries; the summary comes with the login-gift page.
    void UpdateLoginGiftInfo();
    // The login gifts of the role: the rows with a common reward whose career (0: any) and sex
    // (2: any) fit, in table order; rebuilt by InitLoginGiftData.
    std::vector<const T_base_login_reward*> loginGiftList;
    void InitLoginGiftData();
};
