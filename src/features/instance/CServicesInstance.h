#pragma once
// Requests of CServicesInstance: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CServicesInstance {
public:
    // X and Y in world units.
    static void SendInstanceSpawnMonster(int32_t InstanceID, int32_t ScenemonsterID, float X, float Y);
    static void SendReqWorldBossData(int32_t MapID);
    static void SendReqInstanceData();
    // Also stops the automatic use of treasure maps.
    static void EnterInstance(int32_t instanceId, int32_t npcId);
    static void SendEnterInstance(int32_t instanceId, int32_t npcId);
    // Asks to enter an instance. A team instance (type 21 and above) needs the player to lead a
    // team of two or more whose members are all in view; otherwise a tip says which. Without forceClose the main screen's transfer bar runs first
    // and sends the request at its end; with it the request goes at once. The callback runs
    // right after the request.
    static void InstanceTransfer(int32_t instanceId, int32_t npcId, std::function<void()> callBack, bool forceClose);
    static void SendEnterUnfinishInstance();
    // The flipped card of the end page.
    static void SendGetCardReward(int32_t pos);
    static void SendBuyInsTimes(int32_t type);
    static void SendInstanceSweep(int32_t instanceId, int32_t times, int32_t fanpai);
    static void SendReliveBoss(int32_t bossId, int32_t type);
    static void SendReqZldtData(int32_t type);
    static void SendEnterZLDT(int32_t zldtid);
    static void SendEnterNextZLDT(int32_t diamondFlag);
    static void SendZldtBuyTime(int32_t cnt);
    static void SendBbtInsInfo();
    static void SendBbtInsSweep();
    static void SendBbtIntsOver();
    static void SendReceiveInsFloor(int32_t insId);
};
