#include "features/shop/Pad_ShoppingMallData.h"

#include "config/ConfigTextForms.h"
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

void Pad_ShoppingMallData::UpdatePrivilege(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_ShoppingMallData__UpdatePrivilege_String_Void__Delegate", nullptr, value);
    privilegeValues.clear();
    if (value.empty()) return;
    int32_t i = 0;
    for (int32_t v : config::ConfigTextForms::IntList(value)) privilegeValues[i++] = v;
}
