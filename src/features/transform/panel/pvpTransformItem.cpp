/*
 * Fills one PvP transformation cell and switches its marks. SetData and SetSelectData share Fill,
 * where a flag adds natural icon size and combat score for pool cells. Fill turns the in-battle,
 * clear and selection marks off, so the page must set those after filling, not before. ClearData
 * empties a slot, and taps go out through the ActionOnClick callback.
 */
#include "features/transform/panel/pvpTransformItem.h"

#include <string>

#include "common/StringFormat.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/TransformConst.h"
#include "features/transform/panel/TransPanelTools.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Method;
using namespace transpanel;

CORV_TYPE(pvpTransformItem, engine::Behaviour, Field("SelectObj", &pvpTransformItem::SelectObj),
          Field("Icon", &pvpTransformItem::Icon), Field("Level", &pvpTransformItem::Level),
          Field("combptLab", &pvpTransformItem::combptLab), Field("ClearObj", &pvpTransformItem::ClearObj),
          Field("LockObj", &pvpTransformItem::LockObj), Field("GoIntoBattleObj", &pvpTransformItem::GoIntoBattleObj),
          Method("OnClick", &pvpTransformItem::OnClick));

void pvpTransformItem::Fill(Pad_TransformData::TransData* data, bool pool) {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__Fill_Object_Boolean_Void__Delegate", this, data, pool);
    _data = data;
    // Null drops the pointer and leaves the visuals as they were; ClearData is the call that
    // blanks a cell.
    if (!data) return;
    if (Icon) Icon->SetAlpha(1.f);
    // Star -1 means not owned and gives state 0, which IsLock reports as locked. Star 0 is already
    // owned and gives 1.
    _state = data->GetCurStar() != -1 ? 1 : 0;
    if (Icon) {
        if (GUIManager* ui = GUIManager::Instance()) Icon->SetAtlas(ui->GetPreloadedAtlas("AllIcon_Atlas2"));
        Icon->SetSpriteName(std::string(TransformConst::TRANS_ICONNAME) + std::to_string(data->TransformID()));
        // Follows the sprite name because the size is taken from the sprite now set. Line-up slots
        // skip it and keep the size from their template.
        if (pool) Icon->MakePixelPerfect();
    }
    SetText(Level, std::to_string(data->GetCurAdvanceLvl()));
    // A cell may be filled again with other data, so marks left from its previous content are
    // cleared here.
    SetGointoBattleShow(false);
    SetClearShow(false);
    SetSelect(false);
    if (pool) SetCombpt();
    UpdateState();
}

void pvpTransformItem::SetData(Pad_TransformData::TransData* data) {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__SetData_TransData_Void__Delegate", this, data);
    Fill(data, true);
}

void pvpTransformItem::SetSelectData(Pad_TransformData::TransData* data) {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__SetSelectData_TransData_Void__Delegate", this, data);
    Fill(data, false);
}

void pvpTransformItem::ClearData() {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__ClearData_Void__Delegate", this);
    _data = nullptr;
    SetText(Level, "");
    // The icon is made transparent, not deactivated; Fill undoes this by setting alpha back to 1.
    if (Icon) Icon->SetAlpha(0.f);
    Show(LockObj, false);
    SetClearShow(false);
    SetGointoBattleShow(false);
}

void pvpTransformItem::SetGointoBattleShow(bool show) {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__SetGointoBattleShow_Boolean_Void__Delegate", this, show);
    _isGointoBattle = show;
    Show(GoIntoBattleObj, show);
}

void pvpTransformItem::SetClearShow(bool show) {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__SetClearShow_Boolean_Void__Delegate", this, show);
    Show(ClearObj, show);
}

void pvpTransformItem::SetSelect(bool show) {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__SetSelect_Boolean_Void__Delegate", this, show);
    Show(SelectObj, show);
}

void pvpTransformItem::SetCombpt() {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__SetCombpt_Void__Delegate", this);
    if (!_data) return;
    // The score has two parts, one from the computed attributes and one from the skills: 1200 and
    // 300 show as 1500.
    const int32_t score = UIUtility::GetCpmbpt(&_data->CalculateProperty()) + _data->CalculateSkillProperty();
    SetText(combptLab, common::StringFormat::Format(Lang("hero", "fightvalue"), score));
}

void pvpTransformItem::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__UpdateState_Void__Delegate", this);
    if (_state == 1) Show(LockObj, false);
    else if (_state == 0) Show(LockObj, true);
}

void pvpTransformItem::OnClick() {
    CORV_HOTFIX_HOOK(void, "__pvpTransformItem__OnClick_Void__Delegate", this);
    // Without a handler the tap is ignored completely, including the Click call.
    if (!ActionOnClick) return;
    Click();
    ActionOnClick(engine::Ref<pvpTransformItem>(this));
}
