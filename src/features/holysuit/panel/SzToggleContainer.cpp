/*
 * Builds one group of a suit list out of a row template. SetData keeps the records and sets the
 * caption, then creatContainerItem makes a row for each record that is not null and hands it its
 * suit. Rows and their toggles go into two lists: _ItemList serves the red-dot pass, _ItemToggles
 * the text colouring and outside callers. UpdateRed asks the rows and derives the group's dot from
 * their answers. SetArrow and SetSelectState do not call each other, so a caller that wants both
 * marks changed has to call both.
 */
#include "features/holysuit/panel/SzToggleContainer.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_suit.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/holysuit/panel/SzToggleContainerItem.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;

CORV_TYPE(SzToggleContainer, engine::Behaviour, Field("RedObj", &SzToggleContainer::RedObj),
          Field("NameLab", &SzToggleContainer::NameLab), Field("LineParent", &SzToggleContainer::LineParent),
          Field("ContainerItem", &SzToggleContainer::ContainerItem), Field("Arrow", &SzToggleContainer::Arrow),
          Field("NowSlect", &SzToggleContainer::NowSlect), Field("NowSlectLab", &SzToggleContainer::NowSlectLab));

void SzToggleContainer::Start() {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainer__Start_Void__Delegate", this);
    if (NowSlectLab) NowSlectLab->SetText(common::GameTexts::Language("teaminfo", "nowselectlab"));
}

void SzToggleContainer::SetData(int32_t typeId, const std::vector<const T_base_suit*>* items_) {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainer__SetData_Int32_List_Void__Delegate", this, typeId, items_);
    // Copies the list of pointers, not the records: the caller's vector may go away afterwards,
    // but the records must outlive their use here.
    items = items_ ? *items_ : std::vector<const T_base_suit*>{};
    if (NameLab) NameLab->SetText(common::GameTexts::Language("suitTypeName", "typename_" + std::to_string(typeId)));
    // Tested only after the list and the caption are set, so a null list empties the records but
    // leaves existing rows, the object's name and the arrow as they were.
    if (!items_) return;
    gameObject()->SetName(std::to_string(typeId));
    creatContainerItem();
    if (Arrow) Arrow->gameObject()->SetActive(true);
}

void SzToggleContainer::creatContainerItem() {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainer__creatContainerItem_Void__Delegate", this);
    if (!ContainerItem || !LineParent) {
        engine::LogErrorF("SzToggleContainer {}: no row template or row parent, no rows made", gameObject()->name());
        return;
    }
    // Appends to both lists and neither clears them nor removes earlier rows, so a second run
    // would show each suit twice.
    for (const T_base_suit* record : items) {
        if (!record) continue;
        engine::Ref<SzToggleContainerItem> row = engine::Instantiate(ContainerItem, LineParent->transform());
        if (!row) continue;
        engine::Ref<engine::GameObject> go = row->gameObject();
        // Pushed without a check and in step with _ItemList, so the same index means the same row
        // in both lists.
        _ItemToggles.push_back(go->GetComponent<UIToggle>());
        _ItemList.push_back(row);
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetLocalScale(engine::Vector3::one());
        // The pages read a row's suit back from this name.
        go->SetName(std::to_string(record->SUIT_ID));
        // The row gets its texts before it is activated, so an inactive template never shows up
        // with its own placeholder contents.
        row->SetData(record->SUIT_ID, record);
        go->SetActive(true);
    }
}

void SzToggleContainer::SetArrow(bool isSlect) {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainer__SetArrow_Boolean_Void__Delegate", this, isSlect);
    if (Arrow) Arrow->SetFlip(isSlect ? UIBasicSprite::Flip::Nothing : UIBasicSprite::Flip::Vertically);
}

void SzToggleContainer::SetSelectState(bool isSlect) {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainer__SetSelectState_Boolean_Void__Delegate", this, isSlect);
    if (NowSlect) NowSlect->SetActive(isSlect);
}

void SzToggleContainer::SetItemTextColor() {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainer__SetItemTextColor_Void__Delegate", this);
    ExtensionMethods::SetLeftTableTextColor(_ItemToggles);
}

void SzToggleContainer::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__SzToggleContainer__UpdateRed_Void__Delegate", this);
    // Stays false for a group without rows, which hides the dot. The row call below also rewrites
    // the row's count text, so stopping at the first true would leave later rows with old counts.
    bool any = false;
    // Every row refreshes, also after one has answered true.
    for (const auto& row : _ItemList)
        if (row && row->UpdateRed()) any = true;
    if (RedObj) RedObj->SetActive(any);
}
