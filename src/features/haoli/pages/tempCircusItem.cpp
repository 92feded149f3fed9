/*
 * Shows one shop offer with its item, remaining purchases and two prices, and asks for
 * confirmation before buying. SetInfo keeps the config row, which OnClickItem reads again to build
 * the dialog. Both obtain a temporary bag item through OfferItem and must hand it back with
 * BagItemEntity::Release after its last use.
 */
#include "features/haoli/pages/tempCircusItem.h"

#include <string>
#include <vector>

#include "common/StringFormat.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_pay_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/haoli/Pad_HaoliData.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIUtilityHost.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace haolipage;

CORV_TYPE(tempCircusItem, engine::Behaviour, Field("Name", &tempCircusItem::Name), Field("BagItem", &tempCircusItem::BagItem),
          Field("Limit", &tempCircusItem::Limit), Field("PrePrice", &tempCircusItem::PrePrice),
          Field("CurPrice", &tempCircusItem::CurPrice), Method("OnClickItem", &tempCircusItem::OnClickItem));

namespace {

// A remaining count with this value means unlimited, so the limit label is hidden.
constexpr int32_t kNoLimit = 999;

// The offer's single item, null (logged) when its text gives none.
BagItemPtr OfferItem(const T_base_pay_shop& data) {
    const std::vector<std::string> fields = config::SplitKeep(data.ITEM_ID, ',');
    // At least three comma-separated fields are needed, so "1,2" is refused. An unset GetBagItem
    // function also ends here, and callers must accept null.
    if (fields.size() < 3 || !UIUtilityHost::GetBagItem) {
        engine::LogWarningF("tempCircusItem: offer {} has no readable item '{}'", data.SHOP_ID, data.ITEM_ID);
        return nullptr;
    }
    return UIUtilityHost::GetBagItem(fields, false);
}

}  // namespace

void tempCircusItem::Awake() {
    CORV_HOTFIX_HOOK(void, "__tempCircusItem__Awake_Void__Delegate", this);
    engine::Ref<tempCircusItem> self(this);
    SetClick(gameObject(), [self] { if (self) self->OnClickItem(); });
}

void tempCircusItem::SetInfo(const T_base_pay_shop& data) {
    CORV_HOTFIX_HOOK(void, "__tempCircusItem__SetInfo_T_base_pay_shop_Void__Delegate", this, &data);
    // Stored by address for later clicks, so the row must outlive this item's use of it.
    Config = &data;
    // Without an item the name and cell keep their content, while limit and prices are still
    // updated.
    if (BagItemPtr item = OfferItem(data)) {
        if (BagItem) {
            BagItem->SetValue(GuiBagItem::Value(item), false);
            BagItem->SetSpecialNum(std::to_string(item->Num), false, false, false);
        }
        SetLabel(Name, Text("ItemName", std::to_string(item->ItemId)));
        // Released only after the cell, the number and the name have been taken from it.
        BagItemEntity::Release(item);
    }
    const Pad_HaoliData* hub = Data();
    const int32_t* left = hub ? hub->CircusLimitData.Find(data.SHOP_ID) : nullptr;
    // A count of 2 shows the limit text with 2, and 0 is shown as well; 999 or no entry hides the
    // label's parent with everything under it.
    const bool limited = left && *left != kNoLimit;
    if (limited) SetLabel(Limit, common::StringFormat::Format(HaoliText("circuslimit"), *left));
    if (Limit && Limit->transform()->parent()) Limit->transform()->parent()->gameObject()->SetActive(limited);
    SetLabel(PrePrice, std::to_string(data.NEED_PRICE));
    SetLabel(CurPrice, std::to_string(data.NOW_PRICE));
}

void tempCircusItem::OnClickItem() {
    CORV_HOTFIX_HOOK(void, "__tempCircusItem__OnClickItem_Void__Delegate", this);
    // A click before the first SetInfo has no offer to show and does nothing.
    if (!Config) return;
    BagItemPtr item = OfferItem(*Config);
    // An offer without a readable item still opens the dialog, with an empty name.
    const std::string name = item ? Text("ItemName", std::to_string(item->ItemId)) : std::string();
    // The id is copied for the callback, so an answer given later buys the offer that was shown,
    // even if this item has been refilled or destroyed by then.
    const int32_t shopId = Config->SHOP_ID;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::StringFormat::Format(HaoliText("circusbuy"), Config->NOW_PRICE, name),
                            [shopId] { CServicesHaoli::SendBuyLoginShopItem(shopId); }, [] {}, false, false);
    // Releasing here is fine while the dialog is open, because the text was built from the copied
    // name.
    if (item) BagItemEntity::Release(item);
}
