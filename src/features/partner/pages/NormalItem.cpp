/*
 * Fills one reusable cost slot from an item id and a needed count, treating id 0 as an empty slot.
 */
#include "features/partner/pages/NormalItem.h"

#include <string>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"

using engine::Field;
CORV_TYPE(NormalItem, engine::Behaviour, Field("ItemName", &NormalItem::ItemName), Field("ItemCnt", &NormalItem::ItemCnt),
          Field("Item", &NormalItem::Item));

void NormalItem::SetItem(int32_t itemId, int32_t needCnt) {
    CORV_HOTFIX_HOOK(void, "__NormalItem__SetItem_Int32_Int32_Void__Delegate", this, itemId, needCnt);
    // Runs before the zero check in both directions, so a slot hidden earlier by id 0 shows again
    // when it gets a real item. With id 0 the old contents stay, but hidden.
    gameObject()->SetActive(itemId != 0);
    if (itemId == 0) return;
    if (Item) {
        Item->SetValue(GuiBagItem::Value(itemId), false);
        Item->SetSpecialNum("", false, false, false);
    }
    if (ItemName) ItemName->SetText(common::GameTexts::Language("ItemName", std::to_string(itemId)));
    if (ItemCnt) ItemCnt->SetText(UIUtility::GetOwnItemStr(itemId, needCnt, "/"));
}
