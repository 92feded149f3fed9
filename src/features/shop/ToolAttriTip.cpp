/*
 * Stores the item and shop flag when the tip is shown, queues the purchase callback if there is
 * one, and switches the game object to match.
 */
#include "features/shop/ToolAttriTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolAttriTip, engine::Behaviour);

void ToolAttriTip::Show(bool isShow, int itemID, bool isShop, std::function<void()> shopBuyCall) {
    CORV_HOTFIX_HOOK(void, "__ToolAttriTip__Show_Boolean_Int32_Boolean_Action_Void__Delegate", this, isShow, itemID, isShop,
                     shopBuyCall);
    shown = isShow;
    if (isShow) {
        // The parameters hide the members of the same name, so this-> is required.
        this->itemID = itemID;
        this->isShop = isShop;
        if (shopBuyCall) buyAction.push_back(std::move(shopBuyCall));
    }
    gameObject()->SetActive(isShow);
}
