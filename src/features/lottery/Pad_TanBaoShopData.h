#pragma once
// The treasure-hunt shop (the registry's "TanBaoShopData"): one shop per NPC built from the
// exchange-shop rows of type 6, each with its level limit, refresh number and goods; which goods
// are on offer and sold is the server's. Purchases come back as the general exchange reply.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "hotfix/Hook.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/treasure_hunt.pb.h"
#include "ui/PadData_base.h"

struct T_base_exchange_shop;

class Pad_TanBaoShopData : public PadData_base {
public:
    // The exchange-shop rows of the treasure hunt.
    static constexpr int32_t kTanbaoType = 6;

    struct ShopItem {
        int32_t NPCID = 0, ItemID = 0, Num = 0;
        // 0 on sale, 1 bought.
        int32_t State = 0;
        int32_t CostMoney = 0, ShopID = 0;
        // In the current offer.
        bool IsShow = false;
        void SetState(int32_t state) {
            CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData_ShopItem__SetState_Int32_Void__Delegate", this, state);
            State = state;
            IsShow = true;
        }
    };
    struct ShopData {
        int32_t NPCID = 0, RefreshNum = 0, HaoGan = 0;
        // The role level from which the shop opens; below 0 none.
        int32_t LimitLvl = 0;
        // By shop id, in table order.
        common::OrderedMap<int32_t, ShopItem> AllShopItems;

        void AddShopItem(const T_base_exchange_shop& row);
        // The goods on offer, in table order.
        std::vector<const ShopItem*> GetShopItems() const;
        void UpdateShopData(const Com::Message::tanbaoShopMsg& msg);
        // Hides every good, then shows the named ones with their states; unknown ids skipped.
        void UpdateShopItem(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& pairs);
        void UpdateShopItem(int32_t shopid);
        void UpdateRefreshTime(int32_t num) {
            CORV_HOTFIX_HOOK(void, "__Pad_TanBaoShopData_ShopData__UpdateRefreshTime_Int32_Void__Delegate", this, num);
            RefreshNum = num;
        }
    };

    Pad_TanBaoShopData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    // The registry's object; null only before the registry is up.
    static Pad_TanBaoShopData* Get();

    void InitData();
    std::vector<const ShopData*> GetShopData() const;
    const ShopData* GetShopData(int32_t npcid) const;
    void HandleShowTanBaoShop(const Com::Message::S_SHOW_TANBAO_SHOP& msg);
    void HandleRefreshTanBaoItem(const Com::Message::S_REFRESH_TANBAO_ITEM& msg);
    // A purchase: the good shows as bought and its items join the hunt's clue bag.
    void HandleBuyTanBaoItem(const Com::Message::S_SHOP_EXCHANGE& msg);

    // By NPC id, in order of first appearance in the table.
    common::OrderedMap<int32_t, ShopData> _shopData;
};
