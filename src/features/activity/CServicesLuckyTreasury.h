#pragma once
// Requests of the lucky treasury.

class CServicesLuckyTreasury {
public:
    static void SendGetLuckyTreasuryLog(int type_);
    static void SendGetTreasuryStorageData();
    static void SendTidyLtStorage();
};
