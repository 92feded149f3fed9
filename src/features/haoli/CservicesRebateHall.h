/*
 * Declares static senders, one for each rebate hall request, so callers need no instance and there
 * is no order of calls to keep. Parameters are plain ints, so the compiler does not catch two
 * swapped ones.
 */
#pragma once
// Requests of the rebate hall.
#include <cstdint>
#include <span>
#include <string>

class CservicesRebateHall {
public:
    static void SendGetPlayerWealthExt();
    static void SendRebateHallDaySumPayReceive();
    static void SendRebateHallOpenSumPayInfo();
    static void SendRebateHallWeekInvest();
    static void SendRebateHallWeekInvestInfo();
    static void SendReceiveDayPayReward(int id, int type);
    static void SendReceiveSevenPayReward(int id);
    static void SendDayReceiveCommonReward(int id, int source);
    static void SendRebateHallLevelInvest(int type, int diamond);
    static void SendRebateHallOpenSumPayReceive(int reawrdID);
    static void SendRebateHallReceiveGift(int rewardID);
    static void SendRebateHallSinglePayReceive(int rewardID);
    static void SendRebateHallWeekInvestRecieve(int pos);
};
