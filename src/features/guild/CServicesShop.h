#pragma once
// Requests of CServicesShop: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesShop {
public:
    static void SendShopGetExchangeLog(int32_t type);
};
