/*
 * Declares the static senders of the trade requests; they need no instance, and ids passed to the
 * item calls are backpack entry ids, not item ids.
 */
#pragma once
// Requests of the face-to-face trade.
#include <cstdint>
#include <span>
#include <string>

class CServicesDeal {
public:
    static void SendTradeCancel();
    static void SendTradeItemLog();
    static void SendTradeLock();
    static void SendTradeSubmitTrade();
    static void SendTradeAccept(int id);
    static void SendTradeRequest(int id);
    static void SendTradePutItem(int backid);
    static void SendTradePutItem();
    static void SendTradeGetItem(int backid);
    static void SendTradePutMoney();
    static void SendTradeGetMoney();
};
