#pragma once
// Requests of CServicesGuildBattle: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesGuildBattle {
public:
    static void SendEnterGBInnerCity();
    static void SendEnterGbOuterCity();
    static void SendEnterGuidBattle();
    static void SendGbAtkTransfer();
    static void SendGbDefTransfer();
    static void SendReceiveGuildBattleReward();
    static void SendReqGuildBattleData();
};
