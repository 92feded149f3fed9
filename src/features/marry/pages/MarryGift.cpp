/*
 * Fills one gift card from a config row. SetData runs Init first, which writes the fixed texts and
 * creates the cells that SetItem fills later. The amount and the currency icon are set by separate
 * methods, but both choose through FirstCost and so agree on the currency. An unknown title or a
 * row without a cost leaves that part of the card unchanged.
 */
#include "features/marry/pages/MarryGift.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_marry_betrothal_gifts.h"
#include "config/tables/T_base_title.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/marry/pages/MarryPageKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
// Index is registered with the template's fields because it picks the bottom text, while _gifts
// and IsDone are set at run time.
CORV_TYPE(MarryGift, engine::Behaviour, Field("TemplateItem", &MarryGift::TemplateItem),
          Field("PriceType", &MarryGift::PriceType), Field("PriceLab", &MarryGift::PriceLab),
          Field("Price", &MarryGift::Price), Field("GiftLab", &MarryGift::GiftLab), Field("Grid", &MarryGift::Grid),
          Field("AchiveLab", &MarryGift::AchiveLab), Field("AchiveName", &MarryGift::AchiveName),
          Field("OwnerAchiveLab", &MarryGift::OwnerAchiveLab), Field("OwnerAchiveSp", &MarryGift::OwnerAchiveSp),
          Field("IconLabs", &MarryGift::IconLabs), Field("BottomLab", &MarryGift::BottomLab),
          Field("Index", &MarryGift::Index));

using namespace marrypage;

namespace {
// The first cost of at least 1 in the order bind diamonds, diamonds, gold: its index, -1 for none.
int FirstCost(int32_t bndYb, int32_t yb, int32_t money) {
    // Costs of 0, 50 and 300 give index 1: the card shows 50 with the second sprite, and the 300
    // is not shown.
    const int32_t costs[] = {bndYb, yb, money};
    for (int i = 0; i < 3; ++i)
        if (costs[i] >= 1) return i;
    return -1;
}
// Indexed by the result of FirstCost, so the order must stay the same as in its costs array and
// the one in SetPrice.
constexpr const char* kCurrencySprites[] = {"新绑钻（小）", "新钻石（小）", "新金币"};
}  // namespace

void MarryGift::SetData(const T_base_marry_betrothal_gifts& data) {
    CORV_HOTFIX_HOOK(void, "__MarryGift__SetData_T_base_marry_betrothal_gifts_Void__Delegate", this, &data);
    // Has to come first: SetItem walks _gifts, which stays empty until Init has created the cells.
    Init();
    SetPrice(data.COST_BIND_DIAMOND, data.COST_DIAMOND, data.COST);
    SetPriveType(data.COST_BIND_DIAMOND, data.COST_DIAMOND, data.COST);
    SetItem(GetSuitItems(UIUtility::GetRechargeInfo(data.REWARD_INFO)));
    SetAchive(data.REWARD_TITLE_ID);
    // SetData does not test this flag itself. Callers can read it to avoid a second fill, which
    // would generate another set of cells.
    IsDone = true;
}

void MarryGift::Init() {
    CORV_HOTFIX_HOOK(void, "__MarryGift__Init_Void__Delegate", this);
    SetLabel(PriceLab, std::string(kFontC16) + MarryText("GiftPrice"));
    SetLabel(GiftLab, MarryText("GiftItem"));
    SetLabel(AchiveLab, MarryText("GiftAchive"));
    SetLabel(OwnerAchiveLab, MarryText("GiftAchive2"));
    SetLabel(BottomLab, MarryText("GiftTip" + std::to_string(Index)));
    if (IconLabs.size() > 0) SetLabel(IconLabs[0], MarryText("GiftAchive3"));
    if (IconLabs.size() > 1) SetLabel(IconLabs[1], MarryText("GiftAchive4"));
    if (!Grid || !TemplateItem) return;
    // Existing cells are not counted here, so every call adds kCells more. Call it once per card.
    UIUtility::GeneratePrefabs(kCells, TemplateItem, Grid->transform(), false, 0);
    _gifts = Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(true);
}

void MarryGift::SetPrice(int32_t bndYb, int32_t yb, int32_t money) {
    CORV_HOTFIX_HOOK(void, "__MarryGift__SetPrice_Int32_Int32_Int32_Void__Delegate", this, bndYb, yb, money);
    const int32_t costs[] = {bndYb, yb, money};
    // With no cost of at least 1 the label keeps its text, and SetPriveType likewise keeps the
    // icon.
    if (const int i = FirstCost(bndYb, yb, money); i >= 0) SetLabel(Price, std::string(kFontC8) + std::to_string(costs[i]));
}

void MarryGift::SetPriveType(int32_t bndYb, int32_t yb, int32_t money) {
    CORV_HOTFIX_HOOK(void, "__MarryGift__SetPriveType_Int32_Int32_Int32_Void__Delegate", this, bndYb, yb, money);
    if (const int i = FirstCost(bndYb, yb, money); i >= 0 && PriceType) PriceType->SetSpriteName(kCurrencySprites[i]);
}

// The list is taken by value, so filtering it does not touch the caller's. Title items are dropped
// because SetAchive shows the title separately. An item without a table row is kept, since its sub
// type is unknown.
std::vector<BagItemPtr> MarryGift::GetSuitItems(std::vector<BagItemPtr> items) {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__MarryGift__GetSuitItems_List_List__Delegate", nullptr, items);
    const auto* table = LoadConfigManager::ItemContainer;
    std::erase_if(items, [table](const BagItemPtr& item) {
        if (!item) return true;
        const T_base_item* row = table ? table->dict.Get(std::to_string(item->ItemId)) : nullptr;
        return row && row->SUB_TYPE == kTitleSubStyle;
    });
    return items;
}

void MarryGift::SetItem(const std::vector<BagItemPtr>& items) {
    CORV_HOTFIX_HOOK(void, "__MarryGift__SetItem_List_Void__Delegate", this, items);
    // Runs over the cells, not the items: with 2 items the third cell is hidden, and items beyond
    // the last cell are not shown. GetSuitItems has already removed null entries.
    for (size_t i = 0; i < _gifts.size(); ++i) {
        GuiBagItem* cell = _gifts[i].get();
        if (!cell) continue;
        const bool on = i < items.size();
        cell->gameObject()->SetActive(on);
        if (on) cell->SetValue(GuiBagItem::Value(items[i]), false);
    }
}

void MarryGift::SetAchive(int32_t titleId) {
    CORV_HOTFIX_HOOK(void, "__MarryGift__SetAchive_Int32_Void__Delegate", this, titleId);
    const auto* titles = LoadConfigManager::TitleContainer;
    const T_base_title* title = titles ? titles->dict.Get(titleId) : nullptr;
    if (title && OwnerAchiveSp) OwnerAchiveSp->SetSpriteName(title->ICON);
}
