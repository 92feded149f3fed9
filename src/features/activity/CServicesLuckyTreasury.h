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
};
