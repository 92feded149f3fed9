#pragma once
// One fetched recharge-rebate card: its kind, the time it was fetched, its card id and the rebate
// card record (the recharge feature's).
#include <cstdint>
#include <memory>
#include <string>

struct msg_cards;

struct msg_fetched_cards {
    uint32_t tp = 0;
    uint32_t tm = 0;
    std::string cardid;
    std::shared_ptr<msg_cards> cards;
};
