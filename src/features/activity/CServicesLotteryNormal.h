#pragma once
// Requests of the event lottery.
#include <cstdint>
#include <span>
#include <string>

class CServicesLotteryNormal {
public:
    static void SendDoServerLuckDraw(int type, int cnt, int exchangeId);
    static void SendGetServerLuckDrawInfo(int type);
};
