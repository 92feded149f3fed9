/*
 * Static senders for cross-server requests; they return nothing, so a caller gets no sign here of
 * whether a request succeeded.
 */
#pragma once
// Requests of cross-server play.
#include <cstdint>
#include <span>
#include <string>

class CServicesCross {
public:
    static void SendGetPvpRank(int type);
    static void SendCrossEnter(int acID, int room);
    static void SendCrossBossGetPlayerNum();
    static void SendCrossEnterHigh();
    static void SendGetCrossSingleFirst();
    static void SendCrossSingleNext();
    static void SendCrossSingleGetRank();
    static void SendCrossSingleGetMyShop();
};
