/*
 * Fills one cell of the transformation list from its data entry. SetInfo runs the one-time setup,
 * stores the entry, then derives the config row and the state before it draws stars, state marks
 * and red dot. UpdateState and SetRed read the entry again, so they can be called alone when
 * equipment or red flags change. The cell does not select itself: a tap is passed to Father, and
 * the frame is switched through Select.
 */
#include "features/transform/panel/tempTransformItem.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "config/tables/T_base_transform.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/TransformConst.h"
#include "features/transform/panel/TransPanelTools.h"
#include "features/transform/panel/TransfromRightControl.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Field;
using namespace transpanel;

CORV_TYPE(tempTransformItem, engine::Behaviour, Field("Father", &tempTransformItem::Father),
          Field("Bg", &tempTransformItem::Bg), Field("Icon", &tempTransformItem::Icon),
          Field("Lvl", &tempTransformItem::Lvl), Field("LvlValue", &tempTransformItem::LvlValue),
          Field("Name", &tempTransformItem::Name), Field("LockObj", &tempTransformItem::LockObj),
          Field("StarObj", &tempTransformItem::StarObj), Field("StarLevel", &tempTransformItem::StarLevel),
          Field("EquipObj", &tempTransformItem::EquipObj), Field("EqpLabel", &tempTransformItem::EqpLabel),
          Field("Locktips", &tempTransformItem::Locktips), Field("SelectObj", &tempTransformItem::SelectObj),
          Field("Red", &tempTransformItem::Red));

void tempTransformItem::Init() {
    CORV_HOTFIX_HOOK(void, "__tempTransformItem__Init_Void__Delegate", this);
    // SetInfo calls this on every fill, so the flag keeps the tap handler from being bound again
    // each time a cell is reused.
    if (!_firstSet) return;
    SetText(EqpLabel, Trans("IsEquip"));
    SetText(Locktips, std::string(kShort) + Trans("Locktips"));
    Bind(gameObject(), engine::Ref<tempTransformItem>(this), &tempTransformItem::OnTap);
    _firstSet = false;
}

void tempTransformItem::OnTap() {
    CORV_HOTFIX_HOOK(void, "__tempTransformItem__OnTap_Void__Delegate", this);
    if (Father) Father->SelectItem(engine::Ref<tempTransformItem>(this));
}

void tempTransformItem::SetInfo(Pad_TransformData::TransData* data) {
    CORV_HOTFIX_HOOK(void, "__tempTransformItem__SetInfo_TransData_Void__Delegate", this, data);
    Init();
    Data = data;
    if (!data) return;
    const int32_t star = data->GetCurStar();
    // Config must be set before GetState, which compares its TRANSFORM_ID with the equipped one.
    // With the row of a previous fill, the equipped mark would follow the wrong transformation.
    Config = GetConfig(star);
    _state = GetState(star);
    UpdateStars();
    UpdateState();
    SetRed();
}

const T_base_transform* tempTransformItem::GetConfig(int32_t star) const {
    CORV_HOTFIX_HOOK(const T_base_transform*, "__tempTransformItem__GetConfig_Int32_Object__Delegate", this, star);
    if (!Data) return nullptr;
    const T_base_transform* row = Data->GetStarData(star);
    // When the star has no row of its own, the row of star 0 stands in, so a cell that is not
    // owned can still have a Config to draw from.
    return row ? row : Data->GetStarData(0);
}

int32_t tempTransformItem::GetState(int32_t star) const {
    CORV_HOTFIX_HOOK(int32_t, "__tempTransformItem__GetState_Int32_Int32__Delegate", this, star);
    // Tested before the equipped check, so star -1 is reported as not owned even if the ids match.
    if (star == -1) return TransformConst::UNACTIVE;
    // The qualifier is needed: inside this class plain Data is the member pointer, which hides the
    // function that returns the shared data.
    Pad_TransformData* data = transpanel::Data();
    const bool equipped = Config && data && Config->TRANSFORM_ID == data->CurEquipTransformID;
    return equipped ? TransformConst::ISEQUIP : TransformConst::ACTIVE;
}

void tempTransformItem::UpdateStars() {
    CORV_HOTFIX_HOOK(void, "__tempTransformItem__UpdateStars_Void__Delegate", this);
    if (!Config || !Data) return;
    // The number comes from the Config chosen in SetInfo, not from the entry's present star. After
    // a star-up, SetInfo has to run again, as calling this method alone would show the old star.
    SetText(StarLevel, std::to_string(Config->STAR_LEVEL));
    if (Icon) Icon->SetSpriteName(std::string(TransformConst::TRANS_ICONNAME) + std::to_string(Data->TransformID()));
}

void tempTransformItem::UpdateState() {
    CORV_HOTFIX_HOOK(void, "__tempTransformItem__UpdateState_Void__Delegate", this);
    if (!Data) return;
    // Computed again here, so a change of equipped transformation shows without a full SetInfo.
    // The old Config is enough for that, because only its transformation id is compared.
    _state = GetState(Data->GetCurStar());
    const bool locked = _state == TransformConst::UNACTIVE;
    Show(LockObj, locked);
    Show(EquipObj, _state == TransformConst::ISEQUIP);
    if (Locktips) Locktips->gameObject()->SetActive(false);
    // An owned entry at advance level 12 reads "Lv.12"; a locked one gets an empty text, which
    // also removes the level of the cell's previous content.
    SetText(LvlValue, locked ? std::string() : "Lv." + std::to_string(Data->GetCurAdvanceLvl()));
    if (Icon) ExtensionMethods::SetGray(Icon.as<UIWidget>(), locked);
    if (Bg) ExtensionMethods::SetGray(Bg.as<UIWidget>(), locked);
    Show(StarObj, !locked);
    if (Name) {
        UIUtility::ChangeFontStyle(*Name.get(), locked ? "a3" : "a11");
        Name->SetText(Lang("TransName", std::to_string(Data->TransformID())));
    }
    // The list shows stars, never the advance level.
    Show(Lvl, false);
}

void tempTransformItem::SetRed() {
    CORV_HOTFIX_HOOK(void, "__tempTransformItem__SetRed_Void__Delegate", this);
    Pad_TransformData* data = transpanel::Data();
    if (!data || !Data) return;
    // An id without a red entry leaves the dot as it was; it is not switched off.
    if (const TransfromSimpleRed* red = data->Red.AllReds.Find(Data->TransformID())) Show(Red, red->CanRed());
}

void tempTransformItem::Select(bool show) {
    CORV_HOTFIX_HOOK(void, "__tempTransformItem__Select_Boolean_Void__Delegate", this, show);
    Show(SelectObj, show);
}
