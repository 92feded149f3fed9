#pragma once
// Requests of the roll.

class CServicesJhqy {
public:
    static void SendJHQYBuyCDTime();
    static void SendJHQYBuyUseTimes(int num_, int type_);
    static void SendJHQYInfo();
    static void SendJHQYRoll();
};
