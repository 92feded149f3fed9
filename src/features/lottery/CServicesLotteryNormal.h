#pragma once
// Requests of the server lottery (the event lottery wheel of Pad_LotteryNormal).
#include <cstdint>
#include <span>
#include <string>

class CServicesLotteryNormal {
public:
    static void SendDoServerLuckDraw(int type, int cnt, int exchangeId);
    static void SendGetServerLuckDrawInfo(int type);
};
