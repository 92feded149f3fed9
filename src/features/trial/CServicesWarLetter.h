#pragma once
// Requests of CServicesWarLetter: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesWarLetter {
public:
    static void SendGetChallengeAwdMsg(int32_t Id);
};
