#pragma once
// Requests of CServicesShenQi: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesShenQi {
public:
    static void SendBuyArtifactNum(int32_t Type);
    static void SendDoArtifact(int32_t Type, int32_t Random, int32_t Choice, int32_t IsDouble);
    static void InitArtufact();
    static void SendPutArtifacts(int32_t Use);
};
