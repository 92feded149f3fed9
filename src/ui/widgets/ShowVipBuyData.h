#pragma once
// The request of the VIP buy-count tip: what is bought, its price and counts, and what runs on
// confirmation or cancel.
#include <cstdint>
#include <functional>

struct ShowVipBuyData {
    int32_t Type = 0;  // 0 arena refreshes, 1 instance entries
    int32_t needMoney = 0;
    int32_t instanceId = 0;  // 0 for the arena
    int32_t nowTimes = 0;
    std::function<void(int)> ConfirmAc;
    std::function<void()> CancelAc;  // may be empty
};
