#include "features/shop/Pad_ShoppingMallData.h"

#include "hotfix/Hook.h"

int32_t Pad_ShoppingMallData::GetShopIDByItemID(int32_t itemId) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_ShoppingMallData__GetShopIDByItemID_Int32_Int32__Delegate", nullptr, itemId);
    const auto first = FirstItemList.find(itemId);
    const auto second = SecondItemList.find(itemId);
    if (second != SecondItemList.end()) {
        const Entry& e = second->second;
        const bool spent = e.LimitNum > 0 && e.BuyNum >= e.LimitNum;
        if (!spent || first == FirstItemList.end()) return e.ShopID;
        return first->second.ShopID;
    }
    return first != FirstItemList.end() ? first->second.ShopID : 0;
}
