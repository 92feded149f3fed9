/*
 * Fills one shop row from a config record and passes that record to the buy tip when the row's
 * button is pressed. SetItem drives the rest: it binds the button once, looks the item up, then
 * hands the name and the price to their own setters. The record is kept by pointer in _data and
 * read again on a press, so it has to outlive the row's use of it.
 */
#include "features/marry/pages/MarryShopChild.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_marry_shop.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryPageKit.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
CORV_TYPE(MarryShopChild, engine::Behaviour, Field("Item", &MarryShopChild::Item),
          Field("ItemName", &MarryShopChild::ItemName), Field("CionType", &MarryShopChild::CionType),
          Field("CostValue", &MarryShopChild::CostValue), Field("ClickButton", &MarryShopChild::ClickButton));

using namespace marrypage;

namespace {
// Gives null for a quality outside 1 to 6; SetItemName then leaves the label's current font alone.
const FontParm* QualityFont(int32_t qual) {
    switch (qual) {
        case 1: return &UIConst::Font_A21();
        case 2: return &UIConst::Font_A16();
        case 3: return &UIConst::Font_A11();
        case 4: return &UIConst::Font_A19();
        case 5: return &UIConst::Font_A22();
        case 6: return &UIConst::Font_A24();
        default: return nullptr;
    }
}
}  // namespace

void MarryShopChild::SetItem(const T_base_marry_shop& shopData) {
    CORV_HOTFIX_HOOK(void, "__MarryShopChild__SetItem_T_base_marry_shop_Void__Delegate", this, &shopData);
    // Rows can be filled again, so the button is bound on the first call only. The binding comes
    // before the item lookup, so a row whose item is unknown still has a handler; OnClickBuy then
    // finds _data null and does nothing.
    if (_first) {
        _first = false;
        OnClick(ClickButton, engine::Ref<MarryShopChild>(this), [](MarryShopChild& c, auto) { c.OnClickBuy(); });
    }
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* item = items ? items->dict.Get(std::to_string(shopData.ITEM_ID)) : nullptr;
    // An unknown item returns before anything is written, so the row keeps its earlier content and
    // _data stays on the earlier record, if there was one.
    if (!item) {
        engine::LogWarningF("marriage shop row {}: item {} is not in the item table", shopData.SHOP_ID, shopData.ITEM_ID);
        return;
    }
    _data = &shopData;
    SetItemName(shopData.ITEM_ID, item->QUALITY);
    SetPrice(shopData.COST_MONEY, shopData.COST_BIND_DIAMOND, shopData.COST_DIAMOND);
    if (Item) {
        Item->SetValue(GuiBagItem::Value(shopData.ITEM_ID), false);
        Item->SetSpecialNum(std::to_string(shopData.CNT), false, true, true);
    }
}

void MarryShopChild::SetItemName(int32_t id, int32_t qual) {
    CORV_HOTFIX_HOOK(void, "__MarryShopChild__SetItemName_Int32_Int32_Void__Delegate", this, id, qual);
    if (!ItemName) return;
    ItemName->SetText(Text("ItemName", std::to_string(id)));
    if (const FontParm* font = QualityFont(qual)) UIUtility::TransfromFont(ItemName.get(), font);
}

void MarryShopChild::SetPrice(int32_t money, int32_t bndyb, int32_t yb) {
    CORV_HOTFIX_HOOK(void, "__MarryShopChild__SetPrice_Int32_Int32_Int32_Void__Delegate", this, money, bndyb, yb);
    // The last cost above 0 stays shown: diamonds over bind diamonds over gold.
    const int32_t costs[] = {money, bndyb, yb};
    // The sprite names follow the order of costs. With costs 500, 0 and 20, the first pass writes
    // 500 with the first icon, the second is skipped, and the third overwrites both with 20 and
    // the last icon. When no cost is above 0, the icon and the number stay as they were.
    constexpr const char* sprites[] = {"新金币", "新绑钻（小）", "新钻石（小）"};
    for (int i = 0; i < 3; ++i) {
        if (costs[i] <= 0) continue;
        if (CionType) CionType->SetSpriteName(sprites[i]);
        SetLabel(CostValue, std::to_string(costs[i]));
    }
}

void MarryShopChild::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__MarryShopChild__OnClickBuy_Void__Delegate", this);
    if (!_data) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowMarryBuyTipPad(true, _data);
}
