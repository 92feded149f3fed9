#pragma once
// Requests of CServicesInstance: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesInstance {
public:
    static void SendInstanceSpawnMonster(int32_t InstanceID, int32_t ScenemonsterID, int32_t X, int32_t Y);
    static void SendReqWorldBossData(int32_t MapID);
};
