#pragma once
// Requests of the bag, the warehouse, the forge and the drug slots.
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class CServicesBackPack {
public:
    static constexpr size_t kSellBatch = 20;

    static void SendGetBackPackList();
    static void SendTidyBackPack(int location);
    // One C_SELL_BACKPACK_ITEM per 20 (stack id, count) pairs, in the given order; count 0
    // sells the whole stack. Returns the number of messages sent.
    static size_t SendSellItems(std::span<const std::pair<int32_t, int32_t>> items);
    static void SendOpenBackPackGrid(int openNum);
    static void SendUseItem(int playerBackpackID, int num, int index = 0, int getExpCondition = 1);
    static void SendBackPackDecompose(int playerBackpackID, int num);
    static void SendBackPackDestroy(int playerBackpackID);
    static void SendBuySoldItem(int playerBackpackID);
    // The message has no field for the stack id, which is dropped.
    static void SendSoldItemInfo(int playerBackpackID);
    static void SendSelectItemInfo(int playerID, int playerBackpackID);
    static void SendMoveItemBagToStorage(int playerBackpackID);
    static void SendMoveItemStorageToBag(int playerBackpackID);
    static void SendTidyStorage();
    static void SendStorageGetBackPackList();
    static void SendStorageOpen();
    static void SendStorageBuy(int gridNum);

    static void SendForgeUpLevel();
    static void SendShowForgeInfo();
    static void SendResetForge();
    static void SendForgeFusion();
    static void SendForgeStart();
    static void SendForgeGetReward(int itemId, int itemNum);
    static void SendShowDrugInfo();
    static void SendPutDrug(std::span<const int32_t> drugid);
};
