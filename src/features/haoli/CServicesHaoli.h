/*
 * Declares a class of static senders with no state, so a caller needs no instance and calls them
 * in whatever order its page requires.
 */
#pragma once
// Requests of the recharge welfare: cards, gift shops, capsule draws and the dice board.
#include <cstdint>
#include <span>
#include <string>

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
    // Takes no arguments, unlike the info and award requests below, which name what they ask for.
    static void SendPlayCraps();
    // The order of the ints matters, as the compiler cannot tell them apart.
    static void SendGetPlayCrapsInfo(int type, int payType, int buyCnt);
    static void SendGetPlayCrapsAwd(int group, int level);
    static void SendBuyLoginShopItem(int shopID);
    static void SendBuyPayShopItem(int shopID);
    static void SendGetLeiChongInfo(int type);
    static void SendGetLeiChongReward(int num);
    static void SendGetSevenPackageReward(int id);
    static void SendLevelInvestReceive(int level);
};
