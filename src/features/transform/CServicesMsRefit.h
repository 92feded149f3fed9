#pragma once
// Requests of CServicesMsRefit: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesMsRefit {
public:
    static void SendGetMsRefitInfoList();
    static void SendSpliceArmorGetReward(int32_t Idx);
    static void SendMsRefitUpgrade(int32_t Id);
};
