#pragma once
// Requests of CServicesBoss: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesBoss {
public:
    static void RefreashBossInfo();
    static void ShowBossInfo();
};
