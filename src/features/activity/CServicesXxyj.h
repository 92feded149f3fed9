/*
 * Declares parameterless static senders; the kind of purchase is chosen by method, not by
 * argument.
 */
#pragma once
// Requests of the star ruins.
#include <cstdint>
#include <span>
#include <string>

class CServicesXxyj {
public:
    static void SendRestTime();
    static void SendRunRuins();
    static void SendStartRuins();
    static void SendGoldBuy();
    static void SendMoneyBuy();
};
