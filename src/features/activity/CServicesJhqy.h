/*
 * Declares the roll game's requests as static calls that send and return nothing.
 */
#pragma once
// Requests of the roll.
#include <cstdint>
#include <span>
#include <string>

class CServicesJhqy {
public:
    static void SendJHQYBuyCDTime();
    static void SendJHQYBuyUseTimes(int num_, int type_);
    static void SendJHQYInfo();
    static void SendJHQYRoll();
};
