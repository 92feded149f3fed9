#pragma once
// Requests of CServicesFashion: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesFashion {
public:
    static void SendFashionActivate(int32_t FashionID);
    static void SendFashionChuGui(int32_t Type, int32_t PlayerFashionID, int32_t PutState, int32_t Index);
    static void SendFashionDressUndress(int32_t PlayerFashionID, int32_t State);
    static void SendFashionDue(const std::vector<int32_t>& PlayerFashionID);
    static void SendFashionGetList();
    static void SendFashionUplevel(int32_t PlayerFashionID);
};
