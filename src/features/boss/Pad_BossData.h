#pragma once
// The boss feature's data. Partial: the boss-transfer cool-down; the boss subsystem adds its
// boss lists, auctions and maps.
#include <cstdint>

namespace Com::Message {
class S_RESET_TRANSFER_TIME;
}

class Pad_BossData {
public:
    static constexpr uint16_t kUpdateTransferCD = 39907;  // panel event with the new time

    static Pad_BossData& Instance();

    // Server second from which the next boss transfer is free.
    int32_t NextBossTransferTime = 0;

    void HandleResetTransferTime(const Com::Message::S_RESET_TRANSFER_TIME& msg);
};
