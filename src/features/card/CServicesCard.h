#pragma once
// Requests of CServicesCard: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesCard {
public:
    static void SendTujianCardSuit(int32_t Id);
    static void SendTujianCardUpgrade(int32_t Id);
};
