#pragma once
// Requests of CServicesGiveFlowers: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesGiveFlowers {
public:
    static void SendGiveRelation(int32_t targetID, int32_t totalNum, int32_t itemID, int32_t have, int32_t flag, int32_t shopID);
};
