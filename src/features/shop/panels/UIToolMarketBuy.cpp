/*
 * Fills and shows a confirmation for one market listing and sends the purchase when the player
 * accepts. Show(true) stores the item id, trade id and price, which OnClickBuy reads later, so it
 * has to run before the buy button is used. A click either finds the balance too low and closes
 * the window, or sends the trade id and hides it. Both ways also hide the tooltips.
 */
#include "features/shop/panels/UIToolMarketBuy.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/CservicesTradeMarket.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"

using engine::Field;
using namespace shoppanels;

CORV_TYPE(UIToolMarketBuy, engine::Behaviour, Field("gbi", &UIToolMarketBuy::gbi), Field("labName", &UIToolMarketBuy::labName),
          Field("labCnt", &UIToolMarketBuy::labCnt), Field("labPrice", &UIToolMarketBuy::labPrice),
          engine::Method("OnClickBuy", &UIToolMarketBuy::OnClickBuy), engine::Method("OnClickClose", &UIToolMarketBuy::OnClickClose));

namespace {
// The tooltip manager may not exist yet or any more, in which case there is nothing to hide.
void HideMarketBuyTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}
}  // namespace

void UIToolMarketBuy::Show(int32_t id, int32_t num, int32_t prise, int32_t tradeId, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolMarketBuy__Show_Int32_Int32_Int32_Int32_Boolean_Void__Delegate", this, id, num, prise,
                     tradeId, isShow);
    if (isShow) {
        // Kept for OnClickBuy; a call with isShow false skips this block and leaves the previous
        // listing's values in place.
        _id = id;
        _tradeId = tradeId;
        _price = prise;
        BagItemPtr item = BagItem::Create(BagItemType::Generic, id);
        // Set before the item is handed to gbi, so the icon receives it already marked as a market
        // item.
        if (item) item->posType = PositionType::Market;
        if (gbi && item) gbi->SetBagItemValue(item);
        const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(id));
        // An id without a config row gives an empty name, so no name lookup goes through a null
        // row.
        SetText(labName, row ? row->NAME : std::string());
        SetText(labCnt, std::to_string(num));
        SetText(labPrice, std::to_string(prise));
    }
    gameObject()->SetActive(isShow);
}

void UIToolMarketBuy::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__UIToolMarketBuy__OnClickBuy_Void__Delegate", this);
    const RoleInfo* role = Role();
    // The balance is read at click time, since it may have changed after Show. With a price of 50,
    // a yb of 49 is refused and 50 goes through; a missing role counts as unable to pay.
    if (!role || role->yb < _price) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(Text("growthfund", "yb"), PopTipMsgType::SYSMSG_TYPE_RB1, TipType::TYPE_NONE, 0);
        return OnClickClose();
    }
    buy_auc_itm(_tradeId, _id, 0);
    gameObject()->SetActive(false);
    HideMarketBuyTips();
    ClickSound();
}

void UIToolMarketBuy::buy_auc_itm(int32_t cid, int32_t itmid, int32_t auctp) {
    CORV_HOTFIX_HOOK(void, "__UIToolMarketBuy__buy_auc_itm_Int32_Int32_Int32_Void__Delegate", this, cid, itmid, auctp);
    CservicesTradeMarket::SendTradeMarketBuy(cid);
    ClickSound();
}

void UIToolMarketBuy::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolMarketBuy__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    HideMarketBuyTips();
    ClickSound();
}
