/*
 * Static interface for the welfare requests, used without an instance and without shared state.
 * Callers pass plain ids and get nothing back. Some of these methods are also registered by name
 * for scripts in the source file, so a changed name or signature has to be carried over there.
 */
#pragma once
// Requests of the welfare hall and its gifts.
#include <cstdint>
#include <span>
#include <string>

class CServicesWelfareHall {
public:
    static void SendActCodeUse(const std::string& code_);
    static void SendActiveEarnedBox(int activeID);
    static void SendActiveInfo();
    static void SendActiveReceive(int boxid);
    static void SendDiscountPackageBuy(int rewardID_);
    static void SendDiscountPackageInfo();
    static void SendGetLoginRewardInfo();
    static void SendGetOfflineBedMsg();
    static void SendGetReceiveFcLevel();
    static void SendGetReceivedDownAPP();
    static void SendReceiveDailyTicket();
    static void SendReceiveDownAPPReward();
    static void SendReceiveFcLevelReward(int rewardId_);
    static void SendReceiveOfflineReward();
    static void SendReceiveOnlineReward(int rewardId_);
    static void SendReceiveOnlineStateReward();
    static void SendWelfareHallOfflineGetback(int multi);
    // An instanceId of 0 or less is left out of the message; the other two values are sent as
    // given.
    static void SendWelfareHallResourceGetback(int activityType, int type, int instanceId);
    static void SendWelfareHallResourceInfo();
    static void SendWelfareHallResourceOneKey(int type);
    static void SendWelfareHallSign(int day);
    static void SendWelfareHallSignInfo();
    // An allDay of 0 or less is left out, so the message then carries the day alone.
    static void SendWelfareHallSignReceive(int day, int allDay);
    static void SendWelfareHallSignReplenish(int day);
    static void SendReceiveLoginReward(int rewardid);
    static void SendOffineMsg(int type, bool sellEqp);
};
