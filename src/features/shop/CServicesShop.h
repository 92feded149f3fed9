#pragma once
// Requests of the fixed shops: purchases, the day's purchase counts, counted resources, the exchange shop and lucky bags.
#include <cstdint>
#include <span>
#include <string>

class CServicesShop {
public:
    static void SendShopBuyLog();
    // How long a purchase waits for the server's answer before the player is told of none.
    static constexpr float kBuyAnswerSeconds = 10.0f;
    static void SendShopBuy(int id_, int num_, int moneyType_, int friednid, int discount);
    static void SendBuyConstant(int type_, int num_, int costtype);
    static void SendShopExchange(int shopID_, int num_);
    static void SendBuyXylb(int id);
    static void SendGetXylbDiscount(int id);
    static void SendShopGetExchangeLog(int32_t type);
};
