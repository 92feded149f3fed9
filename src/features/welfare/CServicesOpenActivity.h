/*
 * Declares static senders that need no instance and hold no state; whatever a request carries
 * comes in as arguments, and no result is returned to the caller.
 */
#pragma once
// Requests of the new-server activities.
#include <cstdint>
#include <span>
#include <string>

class CServicesOpenActivity {
public:
    static void SendGetDivineAwd();
    static void SendGetOpenActData();
    static void SendGetOpenActRankData();
    static void SendGetSevenDayAimData();
    static void SendGetSevenDayRewardBox(int day);
    static void SendGetUpLevel();
    static void SendReceiveGift(int type);
    static void SendReceiveOpenActReward(int type, int rewardId);
    static void SendReceiveSevenDayAimReward(int aimid);
};
