/*
 * Shows one rove shop offer and buys it after a confirmation. SetInfo keeps the config row, writes
 * the discount and prices, reads the remaining count from the hub's RoveLimitData and fills the
 * reward cells. A tap on the button opens a dialog with the price, and the purchase request goes
 * out only from its confirm callback.
 */
#include "features/haoli/pages/tempRoveItem.h"

#include "common/StringFormat.h"
#include "config/tables/T_base_pay_shop.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(tempRoveItem, engine::Behaviour, Field("Discount", &tempRoveItem::Discount),
          Field("PrePrice", &tempRoveItem::PrePrice), Field("CurPrice", &tempRoveItem::CurPrice),
          Field("Limit", &tempRoveItem::Limit), Field("Grid", &tempRoveItem::Grid),
          Field("tempBagItem", &tempRoveItem::tempBagItem), Field("BuyBtn", &tempRoveItem::BuyBtn),
          Field("BtnLab", &tempRoveItem::BtnLab), Method("OnClickBuyBtn", &tempRoveItem::OnClickBuyBtn));

namespace {
// A remaining count equal to this value is shown as no limit at all.
constexpr int32_t kUnlimited = 999;
}  // namespace

void tempRoveItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempRoveItem__Awake_Void__Delegate", this);
    SetLabel(BtnLab, HaoliText("buy"));
    engine::Ref<tempRoveItem> self(this);
    OnClick(BuyBtn, self, [](tempRoveItem& r) { r.OnClickBuyBtn(); });
}

void tempRoveItem::SetInfo(const T_base_pay_shop& data) {
    CORV_HOTFIX_HOOK(void, "__tempRoveItem__SetInfo_T_base_pay_shop_Void__Delegate", this, &data);
    // Only the pointer is stored, so the row must stay alive while the item can be tapped.
    Config = &data;
    SetLabel(Discount, std::to_string(data.MARK) + HaoliText("zhe"));
    SetLabel(PrePrice, std::to_string(data.NEED_PRICE));
    SetLabel(CurPrice, std::to_string(data.NOW_PRICE));
    const Pad_HaoliData* hub = Data();
    const int32_t* left = hub ? hub->RoveLimitData.Find(data.SHOP_ID) : nullptr;
    // The label is empty without a hub, without an entry for the shop id or at 999; a count of 0
    // is still printed.
    SetLabel(Limit, !left || *left == kUnlimited ? std::string()
                                                 : common::StringFormat::Format(HaoliText("shoplimit"), *left));
    // The row leaves its grid where it lies: the cells stand as the template places them.
    FillRewardCells(tempBagItem, Grid, Rewards, data.ITEM_ID, false);
}

void tempRoveItem::OnClickBuyBtn() {
    CORV_HOTFIX_HOOK(void, "__tempRoveItem__OnClickBuyBtn_Void__Delegate", this);
    ClickSound();
    if (!Config) return;
    // Copied out so the callback buys the offer that was confirmed, even if SetInfo has since put
    // another row in Config.
    const int32_t shopId = Config->SHOP_ID;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(HaoliText("rovetip"), Config->NOW_PRICE),
                            [shopId] { CServicesHaoli::SendBuyPayShopItem(shopId); }, [] {}, false, false);
}
