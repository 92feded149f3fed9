/*
 * Fills and switches item cells and labels for pages that may lack some of their widgets. The
 * lookups give back an empty reference and the setters return early when a widget is missing, so
 * most calls need no test before them. No state is kept here: the item to buy runs from one
 * FillMaterial call to the next in the caller's variable.
 */
#include "features/equip/forge/ForgePageCells.h"

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

engine::Ref<GuiBagItem> ForgePageCells::Cell(const engine::Ref<engine::Transform>& parent, int index) {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__ForgePageCells__Cell_Object_Int32_GuiBagItem__Delegate", nullptr,
                     parent, index);
    // The bounds test comes before GetChild: with 3 children, indexes 0 to 2 pass and 3 gives an
    // empty reference.
    if (!parent || index < 0 || index >= parent->childCount()) return {};
    engine::Ref<engine::Transform> child = parent->GetChild(index);
    return child ? child->gameObject()->GetComponent<GuiBagItem>() : engine::Ref<GuiBagItem>{};
}

void ForgePageCells::HideChildren(const engine::Ref<engine::Transform>& parent, int first) {
    CORV_HOTFIX_HOOK(void, "__ForgePageCells__HideChildren_Object_Int32_Void__Delegate", nullptr, parent, first);
    if (!parent) return;
    // A negative first counts as 0. With 5 children and first = 2, children 2, 3 and 4 are hidden,
    // so a page can pass the number of cells it filled.
    for (int i = first < 0 ? 0 : first; i < parent->childCount(); ++i)
        if (engine::Ref<engine::Transform> child = parent->GetChild(i)) child->gameObject()->SetActive(false);
}

void ForgePageCells::Reposition(const engine::Ref<engine::Transform>& parent) {
    CORV_HOTFIX_HOOK(void, "__ForgePageCells__Reposition_Object_Void__Delegate", nullptr, parent);
    if (!parent) return;
    if (engine::Ref<UIGrid> grid = parent->gameObject()->GetComponent<UIGrid>()) grid->Reposition();
}

// The cell comes by reference, so the result of Cell has to be tested before it is passed in.
// buyTpid must be below 1 before the first material, and the same variable goes to each one.
BagItemPtr ForgePageCells::FillMaterial(GuiBagItem& cell, int32_t item, int32_t count, int32_t& buyTpid) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__ForgePageCells__FillMaterial_GuiBagItem_Int32_Int32_Int32_BagItem__Delegate",
                     nullptr, &cell, item, count, buyTpid);
    cell.SetValue(GuiBagItem::Value(item), false);
    if (cell.bagItem()) cell.bagItem()->posType = PositionType::None;
    // The special number is cleared first: it writes the same label, and the owned-of-needed text
    // is what the material cell is there to show.
    cell.SetSpecialNum("", false, false, false);
    cell.SetCountLabel(UIUtility::GetOwnItemStr(item, count, "/"));
    const bool enough = UIUtility::HasEngouchItem(item, count);
    cell.SetClickEffect(!enough);
    // Only a value below 1 is replaced. If 501 is short but not sold, while 502 and 503 are short
    // and sold, buyTpid stays 0, becomes 502 and stays 502.
    if (!enough && buyTpid < 1 && Pad_ShoppingMallData::GetShopIDByItemID(item) != 0) buyTpid = item;
    cell.gameObject()->SetActive(true);
    // The needed count goes on the clone, so the item held by the cell keeps its own number.
    BagItemPtr need = cell.bagItem() ? cell.bagItem()->CloneBagItem() : BagItemPtr{};
    if (need) need->Num = count;
    return need;
}

const T_base_fighter_property* ForgePageCells::FighterProperty(int32_t id, const char* who) {
    CORV_HOTFIX_HOOK(const T_base_fighter_property*, "__ForgePageCells__FighterProperty_Int32_String_Object__Delegate",
                     nullptr, id, who);
    const auto* t = LoadConfigManager::FighterPropertyContainer;
    const T_base_fighter_property* p = t ? t->dictInt.Get(id) : nullptr;
    if (!p) engine::LogErrorF("{}: attribute {} has no fighter-property row; its texts stay empty", who, id);
    return p;
}

std::string ForgePageCells::AttName(const T_base_fighter_property& p) {
    CORV_HOTFIX_HOOK(std::string, "__ForgePageCells__AttName_Object_String__Delegate", nullptr, &p);
    // The text key is built from the row's TYPE, not from its id: TYPE 4 reads property_4.
    return common::GameTexts::Language("buildequip", "property_" + std::to_string(p.TYPE));
}

void ForgePageCells::Show(const engine::Ref<engine::GameObject>& go, bool on) {
    CORV_HOTFIX_HOOK(void, "__ForgePageCells__Show_GameObject_Boolean_Void__Delegate", nullptr, go, on);
    if (go) go->SetActive(on);
}

void ForgePageCells::Show(const engine::Ref<UILabel>& lab, bool on) {
    CORV_HOTFIX_HOOK(void, "__ForgePageCells__Show_Object_Boolean_Void__Delegate", nullptr, lab, on);
    if (lab) lab->gameObject()->SetActive(on);
}

void ForgePageCells::SetText(const engine::Ref<UILabel>& lab, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__ForgePageCells__SetText_Object_String_Void__Delegate", nullptr, lab, text);
    if (lab) lab->SetText(text);
}
