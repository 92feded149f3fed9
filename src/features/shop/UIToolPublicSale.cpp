#include "features/shop/UIToolPublicSale.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/boss/AuctionInfo.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolPublicSale, engine::Behaviour);

void UIToolPublicSale::ShowPanel(bool isShow) {
    if (gameObject()) gameObject()->SetActive(isShow);
}

void UIToolPublicSale::InitPublicSale(const std::vector<std::shared_ptr<AuctionInfo>>& list) {
    CORV_HOTFIX_HOOK(void, "__UIToolPublicSale__InitPublicSale_List_Void__Delegate", this, &list);
    auctions = list;
    current = nullptr;
    for (const auto& info : auctions)
        if (info && info->State == 1) {
            current = info;
            break;
        }
}
