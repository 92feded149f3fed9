/*
 * Declares static senders that need no instance; the two overloads of SendLuckyTreasuryLottery
 * send different messages, chosen by argument count.
 */
#pragma once
// Requests of the lucky treasury.
#include <cstdint>
#include <span>
#include <string>

class CServicesLuckyTreasury {
public:
    static void SendGetLuckyTreasuryLog(int type_);
    static void SendGetTreasuryStorageData();
    static void SendTidyLtStorage();
    static void SendLuckyTreasuryLottery(int32_t times_, int32_t type_);
    static void SendLuckyTreasuryLottery(int32_t storageID_);
};
