#pragma once
// Requests of the recharge welfare: cards, gift shops, capsule draws and the dice board.

class CServicesHaoli {
public:
    static void SendCardInfo();
    static void SendGetCardReward(int type);
    static void SendGetHongliReward();
    static void SendGetLoginShopInfo();
    static void SendGetMorePayReward();
    static void SendGetNiudanInfo();
    static void SendGetNiudanReward();
    static void SendGetSevenPackageInfo();
    static void SendHongliVipBuy();
    static void SendLevelInvestInfo();
    static void SendMorePayInfo();
    static void SendPayShopInfo();
    static void SendPlayCraps();
    static void SendGetPlayCrapsInfo(int type, int payType, int buyCnt);
    static void SendGetPlayCrapsAwd(int group, int level);
};
