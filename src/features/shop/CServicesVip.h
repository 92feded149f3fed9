/*
 * Stateless static senders: each one builds a single request and hands it to the network,
 * returning nothing to the caller.
 */
#pragma once
// Requests of VIP and payment totals.
#include <cstdint>
#include <span>
#include <string>

class CServicesVip {
public:
    static void SendGetPlayerWealthExt();
    static void SendReceiveFirstPay();
    static void SendReceiveSupervip();
    static void SendVipBuy(int num_);
    static void SendVipEnd();
    static void SendVipReceiveFirst();
    static void SendBuyVipBox(int lvl);
};
