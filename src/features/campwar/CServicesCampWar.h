#pragma once
// Requests of the camp war and its camp boss instance; none carries a field.

class CServicesCampWar {
public:
    static void SendReqCampWarData();
    static void SendEnterCampWar();
    static void SendReqCampWarRankData();
    static void SendReceiveCampWarReward();
    static void SendEnterCampBossIns();
    static void SendCampTransfer();
};
