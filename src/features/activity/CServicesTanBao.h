/*
 * Declares the treasure hunt's requests as static methods; they differ mainly in the id they need,
 * which is an npc, a task or an item, and some need none.
 */
#pragma once
// Requests of the treasure hunt.
#include <cstdint>
#include <span>
#include <string>

class CServicesTanBao {
public:
    static void SendBuyTanBaoItem(int npcid, int shopid);
    static void SendGetTanBaoBox(int taskid);
    static void SendGiveUpTanBao(int taskid);
    static void SendReadyTanBao(int itemid);
    static void SendRefreshTanBaoItem(int npcid);
    static void SendSDTanBao();
    static void SendShowTanBaoShop();
    static void SendStartTanBao();
    static void SendMountTanBao(int item, int type);
};
