/*
 * Fills a sale row from a bag item and tracks whether it is ticked. SetBagItem hands the item to
 * the cell, writes the texts and derives the price and sort values from the item's config row,
 * then clears the tick. The checkbox itself holds the selection: the setters write to it and
 * isSelected reads it back, with no separate flag to keep in step.
 */
#include "features/bag/template_bag_sale_item.h"

#include <string>

#include "common/GameTexts.h"
#include "config/tables/T_base_item.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/utility/UIConst.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;

CORV_TYPE(template_bag_sale_item, engine::Behaviour, Field("bagItem", &template_bag_sale_item::bagItem),
          Field("itemname", &template_bag_sale_item::itemname), Field("icon", &template_bag_sale_item::icon),
          Field("price", &template_bag_sale_item::price), Field("level", &template_bag_sale_item::level),
          Field("checkbox", &template_bag_sale_item::checkbox));

namespace {
// Item returns a reference, so its empty answer has to be an object that outlives the call.
const BagItemPtr kNone;
}

const BagItemPtr& template_bag_sale_item::Item() const {
    CORV_HOTFIX_HOOK(const BagItemPtr&, "__template_bag_sale_item__Item_BagItem__Delegate", this);
    return bagItem ? bagItem->bagItem() : kNone;
}

void template_bag_sale_item::SetBagItem(BagItemPtr item) {
    CORV_HOTFIX_HOOK(void, "__template_bag_sale_item__SetBagItem_BagItem_Void__Delegate", this, item);
    // A null item leaves the row as it was, tick included.
    if (!item) return;
    if (bagItem) bagItem->SetBagItemValue(item);
    if (icon) icon->SetSpriteName("");
    const T_base_item* row = item->ItemConfig;
    if (itemname)
        itemname->SetText(std::string(UIConst::Font_C3) +
                          common::GameTexts::Language("ItemName", std::to_string(item->ItemId)) + "[-]" +
                          std::string(UIConst::Font_C7) + " x " + std::to_string(item->Num));
    // Name and count are already written, as they need only the item; everything below needs the
    // config row.
    if (!row) return;
    // 64-bit products: a large stack of a costly item must not wrap to a negative price.
    auto product = [&](int32_t each) {
        // Widened before multiplying, then clamped: 50,000 each for 100,000 pieces is
        // 5,000,000,000, which becomes 2,147,483,647.
        const int64_t v = int64_t(each) * int64_t(item->Num);
        return int32_t(v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : v);
    };
    // The price covers the whole stack and starts as energy; the default case replaces it with the
    // selling price. With ENERGY 20 and 3 pieces it is 60.
    pricevalue = product(row->ENERGY);
    sortlevel = row->LEVEL;
    sortqual = row->QUALITY;
    // Holds a sprite name for the icon, not display text, so it must not be translated.
    std::string pic;
    switch (row->TYPE) {
        // These two types are also the ones that show a level further down; a further type of this
        // kind needs adding in both places.
        case 6000:
        case 750:
            pic = "装备能量";
            break;
        case 12000:
            pic = "宝石能量";
            break;
        case 14000:
            pic = "技能悟性";
            break;
        default:
            pricevalue = product(row->SELL_PRICE);
            pic = "希望币 小";
            break;
    }
    if (price) price->SetText(std::string(UIConst::Font_C2) + std::to_string(pricevalue));
    if (icon) icon->SetSpriteName(pic);
    if (level) level->SetText(row->TYPE == 6000 || row->TYPE == 750 ? "LV:" + std::to_string(row->LEVEL) : "");
    // A row reused for another item must not inherit the previous item's tick.
    ResetValue();
}

void template_bag_sale_item::ResetValue() {
    CORV_HOTFIX_HOOK(void, "__template_bag_sale_item__ResetValue_Void__Delegate", this);
    // The second argument makes the toggle report the change, unlike the silent Set(true, false)
    // in Pad_Compose::ShowPad.
    if (checkbox) checkbox->Set(false, true);
}

void template_bag_sale_item::SetCancle() {
    CORV_HOTFIX_HOOK(void, "__template_bag_sale_item__SetCancle_Void__Delegate", this);
    if (checkbox) checkbox->Set(false, true);
}

void template_bag_sale_item::SetChosen() {
    CORV_HOTFIX_HOOK(void, "__template_bag_sale_item__SetChosen_Void__Delegate", this);
    if (checkbox) checkbox->Set(true, true);
}

bool template_bag_sale_item::isSelected() const {
    CORV_HOTFIX_HOOK(bool, "__template_bag_sale_item__isSelected_Boolean__Delegate", this);
    return checkbox && checkbox->value();
}
