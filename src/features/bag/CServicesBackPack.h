#pragma once
// Requests of the bag, the warehouse, the forge and the drug slots: each fills one message
// from its arguments and sends it; nothing is checked or kept, the server refuses what it
// does not accept.
#include <cstdint>
#include <span>

#include "common/OrderedMap.h"

class CServicesBackPack {
public:
    // Entries per C_SELL_BACKPACK_ITEM.
    static constexpr size_t kSellBatch = 20;

    static void SendGetBackPackList();
    static void SendTidyBackPack(int32_t type);
    // Bag id to count (0 sells the whole stack), in the order the caller added them: one
    // C_SELL_BACKPACK_ITEM per 20 entries; an empty map sends nothing.
    static void SendSellBackPackItem(const common::OrderedMap<int32_t, int32_t>& itemList);
    static void SendOpenBackPack(int32_t num_);
    static void SendUseBackPackItem(int32_t playerBackpackId_, int32_t num_, int32_t index_, int32_t baohuSelect);
    static void SendBackPackDecompose(int32_t playerBackpackID_, int32_t num_);
    static void SendBackPackDestroy(int32_t playerBackpackID_);
    static void SendBuySoldItem(int32_t playerBackpackID_);
    // The message has no field for the bag id, which is dropped.
    static void SendSoldItemInfo(int32_t playerBackpackID_);
    static void SendSelectItemInfo(int32_t playerID_, int32_t playerBackpackID_);
    // Another player's partner: only a script gives it a body.
    static void SendGetPartnerInfo(int32_t playerID_, int32_t playerBackpackID_, int32_t fightnum_);
    static void SendMoveItemBagToStorage(int32_t playerBackPackID_);
    static void SendMoveItemStorageToBag(int32_t playerBackpackID_);
    static void SendTidyStorage();
    static void SendStorageGetBackPackList();
    static void SendStorageOpen();
    static void SendStorageBuy(int32_t gridNum_);

    static void SendForgeUpLevel();
    static void SendShowForgeInfo();
    static void SendResetForge();
    static void SendForgeFusion();
    static void SendForgeStart();
    static void SendForgeGetReward(int32_t itemId, int32_t itemNum);
    static void SendShowDrugInfo();
    static void SendPutDrug(std::span<const int32_t> drugid);
};
