/*
 * Shows or hides one buy tip for two kinds of goods, a plain item or a marriage-shop row, which
 * share the shown flag and the game object. Hiding leaves the last item or row in place.
 */
#include "features/shop/ToolBuyTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolBuyTip, engine::Behaviour);

void ToolBuyTip::Show(bool isShow, int itemID, bool isShop) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyTip__Show_Boolean_Int32_Boolean_Void__Delegate", this, isShow, itemID, isShop);
    shown = isShow;
    if (isShow) {
        this->itemID = itemID;
        this->isShop = isShop;
    }
    gameObject()->SetActive(isShow);
}

void ToolBuyTip::ShowMarryShop(bool isShow, const T_base_marry_shop* marryShop) {
    CORV_HOTFIX_HOOK(void, "__ToolBuyTip__ShowMarryShop_Boolean_T_base_marry_shop_Void__Delegate", this, isShow,
                     marryShop);
    shown = isShow;
    // Only the pointer is kept, so the row must outlive its use here.
    if (isShow) this->marryShop = marryShop;
    gameObject()->SetActive(isShow);
}
