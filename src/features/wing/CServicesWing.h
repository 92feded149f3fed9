#pragma once
// Requests of CServicesWing: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesWing {
public:
    static void SendWingBallBless(int32_t Id, int32_t Num, bool Protect);
    static void SendWingBallUpgrade(int32_t Id);
    static void SendWingUplevelData();
    static void SendWingWearData(int32_t PreWingType);
};
