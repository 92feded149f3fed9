#pragma once
// Requests of the treasure search and its points.
#include <cstdint>
#include <span>
#include <string>

class CServicesXunBao {
public:
    static void SendExchangePoint(int itemid);
    static void SendGetXunBaoReward(int type);
    static void SendStartXunBao(int type, int num);
    static void SendSynJifen();
};
