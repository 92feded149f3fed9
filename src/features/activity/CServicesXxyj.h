#pragma once
// Requests of the star ruins.

class CServicesXxyj {
public:
    static void SendRestTime();
    static void SendRunRuins();
    static void SendStartRuins();
    static void SendGoldBuy();
    static void SendMoneyBuy();
};
