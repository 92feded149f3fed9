/*
 * Fills one flash-sale offer from a message and turns a click on its button into a purchase
 * request. SetInfo keeps the message, the activity id and the count left; OnClickBuy reads them to
 * open a count dialog, whose callback runs Buy, and Buy checks the balances before sending.
 * SetInfo has to come first, since it also installs the click handler. The texture name it stores
 * is the one OnDisable unloads.
 */
#include "features/shop/panels/FlashSaleItem.h"

#include "common/ExtensionMethods.h"
#include "common/StringFormat.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagConst.h"
#include "resources/DynamicUIManager.h"
#include "ui/PadDataManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UISprite.h"
#include "uikit/UITexture.h"

using engine::Field;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(FlashSaleItem, engine::Behaviour, Field("discount", &FlashSaleItem::discount),
          Field("titleName", &FlashSaleItem::titleName), Field("oldCostLab", &FlashSaleItem::oldCostLab),
          Field("oldCostType", &FlashSaleItem::oldCostType), Field("oldCost", &FlashSaleItem::oldCost),
          Field("nowCostLab", &FlashSaleItem::nowCostLab), Field("nowCostType", &FlashSaleItem::nowCostType),
          Field("nowCost", &FlashSaleItem::nowCost), Field("canBuyCnt", &FlashSaleItem::canBuyCnt),
          Field("buyBtn", &FlashSaleItem::buyBtn), Field("buyBtnLab", &FlashSaleItem::buyBtnLab),
          Field("bagItems", &FlashSaleItem::bagItems), Field("grid", &FlashSaleItem::grid));

void FlashSaleItem::SetInfo(const Com::Message::BuyItemMsg& msg, int32_t _appid) {
    CORV_HOTFIX_HOOK(void, "__FlashSaleItem__SetInfo_BuyItemMsg_Int32_Void__Delegate", this, &msg, _appid);
    if (_fitst) {
        // The click handler and the fixed captions are set on the first call alone; later calls
        // refresh just the values of the offer.
        _fitst = false;
        if (buyBtn) UIEventListener::Get(buyBtn->gameObject())->onClick = [this](Ref<engine::GameObject>) { OnClickBuy(); };
        SetText(oldCostLab, Text("FlashSale", "oldCost"));
        SetText(nowCostLab, Text("FlashSale", "nowCost"));
        SetText(buyBtnLab, Text("ToolShowVipBuyNum", "4"));
    }
    // The whole message is copied because the click and the dialog callback read it after this
    // call has returned.
    _buyItemMsg = msg;
    appid = _appid;
    if (bagItems && grid) UtilityTools::AddRewardToGrid(bagItems, msg.reward(), grid, _icons);
    // A discount of 7 loads the texture "7zhe"; the name stays in the member so that OnDisable can
    // unload the same one.
    discountTexName = std::to_string(msg.discount()) + "zhe";
    if (discount) DynamicUIManager::LoadTexture(discountTexName, discount, nullptr, false, nullptr);
    SetText(titleName, Text("FlashSale", "itemTitle" + std::to_string(msg.type())));
    // A diamond price below 1 means the offer is priced in bound diamonds. With costdiamond 0 and
    // costbinddiamond 50, the current price reads 50 and both prices get the bound icon.
    const bool bound = msg.costdiamond() < 1;
    SetText(oldCost, std::to_string(msg.oldcost()));
    SetText(nowCost, std::to_string(bound ? msg.costbinddiamond() : msg.costdiamond()));
    for (const auto& sp : {oldCostType, nowCostType})
        if (sp) sp->SetSpriteName(bound ? BagConst::BND_YB_SP : BagConst::YB_SP);
    // Stays 0 when the data, the activity or the offer has no entry, so the full maximum is left.
    // With maxcnt 5 and 2 bought, LeftCnt becomes 3.
    int32_t bought = 0;
    if (const auto* data = PadDataManager::Get<BackStageAppData>("BackStageAppData")) {
        auto app = data->flashSaleStateByAppid.find(appid);
        if (app != data->flashSaleStateByAppid.end()) {
            auto it = app->second.find(msg.id());
            if (it != app->second.end()) bought = it->second;
        }
    }
    LeftCnt = msg.maxcnt() - bought;
    SetText(canBuyCnt, common::StringFormat::Format(Text("FlashSale", "canBuyCnt"), LeftCnt));
    if (buyBtn) ExtensionMethods::SetGray(buyBtn, LeftCnt < 1);
}

void FlashSaleItem::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__FlashSaleItem__OnClickBuy_Void__Delegate", this);
    ClickSound();
    // The count is tested here as well as in the button's gray state, so a click on a used-up
    // offer ends with a message.
    if (LeftCnt < 1) return Pop(Text("common", "notimes"));
    const bool diamond = _buyItemMsg.costdiamond() > 0;
    const int32_t price = _buyItemMsg.costdiamond() >= 1 ? _buyItemMsg.costdiamond() : _buyItemMsg.costbinddiamond();
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowToolDialogBuyTip(true, titleName ? titleName->text() : std::string(), diamond ? 1 : 0, price, LeftCnt,
                                   [this](int n) { Buy(n); });
}

void FlashSaleItem::Buy(int32_t n) {
    CORV_HOTFIX_HOOK(void, "__FlashSaleItem__Buy_Int32_Void__Delegate", this, n);
    // Without a role both balances count as 0, so an offer with a positive price is refused for a
    // positive count.
    const RoleInfo* role = Role();
    const int64_t yb = role ? role->yb : 0, bndyb = role ? role->bndyb : 0;
    // The price is widened to 64 bits before multiplying: 300000 times 10000 is 3000000000, beyond
    // int32_t. Each positive price is checked against its own balance, and a balance equal to the
    // cost passes.
    if (_buyItemMsg.costdiamond() > 0 && yb < int64_t(_buyItemMsg.costdiamond()) * n)
        return Pop(Text("require", "diamond"));
    if (_buyItemMsg.costbinddiamond() > 0 && bndyb < int64_t(_buyItemMsg.costbinddiamond()) * n)
        return Pop(Text("require", "bnddiamond"));
    CServicesBackStageApp::SendBuyItemAwd(_buyItemMsg.id(), appid, n);
}

void FlashSaleItem::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__FlashSaleItem__OnDisable_Void__Delegate", this);
    // The name is empty until SetInfo has run, and then there is no texture to unload.
    if (!discountTexName.empty()) DynamicUIManager::UnLoadDynamicUI(discountTexName, eUnLoadSource::PanelClose);
}
