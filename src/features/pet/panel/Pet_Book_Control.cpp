/*
 * Draws one pet kind in a slot and opens its item tip on a tap. SetData drives it: it wires the
 * button on first use, records the kind, then sets the icon, the tint and the quality frame.
 * GetItem links the kind to its item, and SetData loads that item into the _bagitem that Awake
 * made, ready for OnClickSelect to show.
 */
#include "features/pet/panel/Pet_Book_Control.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetData.h"
#include "features/pet/PetInfo.h"
#include "common/ExtensionMethods.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UISprite.h"

CORV_TYPE(Pet_Book_Control, engine::Behaviour, engine::Field("PetBaseId", &Pet_Book_Control::PetBaseId),
          engine::Field("ItemId", &Pet_Book_Control::ItemId), engine::Field("ClickBtn", &Pet_Book_Control::ClickBtn),
          engine::Field("Bg", &Pet_Book_Control::Bg), engine::Field("QualSp", &Pet_Book_Control::QualSp),
          engine::Method("OnClickSelect", &Pet_Book_Control::OnClickSelect));

void Pet_Book_Control::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pet_Book_Control__Awake_Void__Delegate", this);
    // One item object per slot, refilled by SetData for each kind instead of being created anew.
    _bagitem = BagItem::Create(BagItemType::Generic, 0);
}

void Pet_Book_Control::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_Book_Control__Init_Void__Delegate", this);
    // SetData calls this every time; without the guard each call would add another handler, and
    // one tap would open the tip repeatedly.
    if (!_first) return;
    _first = false;
    if (!ClickBtn) return;
    engine::Ref<Pet_Book_Control> self(this);
    ClickBtn->onClick.push_back(EventDelegate(
        [self] {
            if (self) self->OnClickSelect();
        },
        this));
}

void Pet_Book_Control::SetData(int32_t baseId) {
    CORV_HOTFIX_HOOK(void, "__Pet_Book_Control__SetData_Int32_Void__Delegate", this, baseId);
    Init();
    // Set before the rest because GetPetName and GetItem take no argument and read this field.
    PetBaseId = baseId;
    if (baseId < 1) return;
    if (Bg) Bg->SetSpriteName(GetPetName());
    PetData* data = PetData::Get();
    // Without pet data the kind counts as not owned and is drawn dark.
    const bool owned = data && data->GetOwnedPet(PetBaseId);
    ExtensionMethods::SetGray(engine::Ref<UIWidget>(Bg), !owned);
    ExtensionMethods::SetGray(engine::Ref<UIWidget>(QualSp), !owned);
    const T_base_item* item = GetItem();
    if (!item) return;
    if (QualSp) QualSp->SetSpriteName(UIUtility::GetItemQualBgColorName(item->QUALITY));
    ItemId = item->ITEM_ID;
    if (_bagitem) _bagitem->SetBagitem(ItemId, 1);
}

std::string Pet_Book_Control::GetPetName() const {
    CORV_HOTFIX_HOOK(std::string, "__Pet_Book_Control__GetPetName_String__Delegate", this);
    return PetInfo::GetPetIcon(PetBaseId);
}

const T_base_item* Pet_Book_Control::GetItem() const {
    CORV_HOTFIX_HOOK(const T_base_item*, "__Pet_Book_Control__GetItem_T_base_item__Delegate", this);
    const auto* table = LoadConfigManager::ItemContainer;
    if (!table) return nullptr;
    for (const auto& [id, row] : table->dict)
        if (row && row->TYPE == kPetItemType && row->EFFECT_VALUE == PetBaseId) return row;
    return nullptr;
}

void Pet_Book_Control::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__Pet_Book_Control__OnClickSelect_Void__Delegate", this);
    // ItemId stays 0 until SetData has found an item, so a tap on a slot never filled does
    // nothing.
    if (ItemId <= 0 || !_bagitem) return;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(_bagitem, true);
}
