#pragma once
// Requests of the rebate hall.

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
};
