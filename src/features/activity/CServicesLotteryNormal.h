#pragma once
// Requests of the event lottery.

class CServicesLotteryNormal {
public:
    static void SendDoServerLuckDraw(int type, int cnt, int exchangeId);
    static void SendGetServerLuckDrawInfo(int type);
};
