/*
 * Draws one pet into a list entry and reports clicks on it to the owning list. SetInfo stores the
 * pet and the choice between star level and order text, then hands over to RefreshInfo, which can
 * also be called alone and then keeps that choice. The red dot, the equip marker and the selection
 * frame have their own calls, since RefreshInfo does not touch them. Each template reference is
 * tested before use, so an entry with unset fields still draws the rest.
 */
#include "features/pet/panel/Pet_Right_Info.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/tables/T_base_pet_order.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetData.h"
#include "features/pet/panel/Pet_RightListControl.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

// SetInfo binds the click through the string OnClickSelect, so the Method name here and that
// string must change together. _first, CurPetInfo and _showStar are runtime state and are not
// registered.
CORV_TYPE(Pet_Right_Info, engine::Behaviour, Field("FatherControl", &Pet_Right_Info::FatherControl),
          Field("PetIcon", &Pet_Right_Info::PetIcon), Field("LevelObj", &Pet_Right_Info::LevelObj),
          Field("PetLevelLab", &Pet_Right_Info::PetLevelLab), Field("PetName", &Pet_Right_Info::PetName),
          Field("UpStarObj", &Pet_Right_Info::UpStarObj), Field("UpStarLab", &Pet_Right_Info::UpStarLab),
          Field("UpStarTip", &Pet_Right_Info::UpStarTip), Field("SelectPos", &Pet_Right_Info::SelectPos),
          Field("EquipPos", &Pet_Right_Info::EquipPos), Field("Red", &Pet_Right_Info::Red),
          Field("SelectBtn", &Pet_Right_Info::SelectBtn), Method("OnClickSelect", &Pet_Right_Info::OnClickSelect));

namespace {
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
template <class W>
void Show(const engine::Ref<W>& w, bool on) {
    if (w) w->gameObject()->SetActive(on);
}
}  // namespace

void Pet_Right_Info::SetInfo(PlayerPetPtr petInfo, bool showstar) {
    CORV_HOTFIX_HOOK(void, "__Pet_Right_Info__SetInfo_PlayerPetInfo_Boolean_Void__Delegate", this, petInfo, showstar);
    // SetInfo may run many times on one entry; the flag lets the click be bound once.
    if (_first) {
        _first = false;
        if (SelectBtn) EventDelegate::Set(SelectBtn->onClick, EventDelegate(engine::Ref<engine::Behaviour>(this), "OnClickSelect"));
    }
    // The hook above must see petInfo before this move empties it. A null pet is stored as well:
    // HasPlayerPetInfo then returns false, while RefreshInfo returns early and leaves the old
    // drawing in place.
    CurPetInfo = std::move(petInfo);
    _showStar = showstar;
    RefreshInfo(CurPetInfo);
}

void Pet_Right_Info::RefreshInfo(const PlayerPetPtr& petInfo) {
    CORV_HOTFIX_HOOK(void, "__Pet_Right_Info__RefreshInfo_PlayerPetInfo_Void__Delegate", this, petInfo);
    if (!petInfo) return;
    CurPetInfo = petInfo;
    if (PetName) PetName->SetText(petInfo->GetPetName());
    if (PetIcon) {
        if (GUIManager* gui = GUIManager::Instance()) PetIcon->SetAtlas(gui->GetPreloadedAtlas("AllIcon_Atlas"));
        PetIcon->SetSpriteName(petInfo->GetPetIcon());
    }
    // Level 0 hides the level object and skips the label; level 12 gives LV.12.
    Show(LevelObj, petInfo->Level > 0);
    if (petInfo->Level > 0 && PetLevelLab) PetLevelLab->SetText("LV." + std::to_string(petInfo->Level));
    // Each branch also switches off the other one's object, because the entry may have been drawn
    // in the other form before. A star level below 1 is written as 0.
    if (_showStar) {
        Show(UpStarTip, false);
        Show(UpStarObj, true);
        if (UpStarLab) UpStarLab->SetText(petInfo->StarLevel < 1 ? std::string("0") : std::to_string(petInfo->StarLevel));
        return;
    }
    Show(UpStarObj, false);
    Show(UpStarTip, true);
    // Without its order row the tip keeps what it showed.
    const T_base_pet_order* row = PetData::GetPetOrderData(petInfo->PetId);
    if (row && UpStarTip)
        UpStarTip->SetText(UIUtility::Format(common::GameTexts::Language("Pet", "PetOrder"),
                                             ExtensionMethods::ToChinese(int32_t(row->EQUAL_ORDER))));
}

void Pet_Right_Info::SetRed(bool on) {
    CORV_HOTFIX_HOOK(void, "__Pet_Right_Info__SetRed_Boolean_Void__Delegate", this, on);
    Show(Red, on);
}

void Pet_Right_Info::SetEquip(engine::Ref<engine::Transform> marker) {
    CORV_HOTFIX_HOOK(void, "__Pet_Right_Info__SetEquip_Transform_Void__Delegate", this, marker);
    if (!marker || !EquipPos) return;
    // Reparenting takes the marker away from the entry that held it, so one marker can serve a
    // whole list. Zeroing the local position then puts it on the anchor.
    marker->SetParent(EquipPos, false);
    marker->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void Pet_Right_Info::SetSelectBg(engine::Ref<engine::Transform> frame) {
    CORV_HOTFIX_HOOK(void, "__Pet_Right_Info__SetSelectBg_Transform_Void__Delegate", this, frame);
    if (!frame || !SelectPos) return;
    frame->SetParent(SelectPos, false);
    frame->SetLocalPosition(engine::Vector3(0, 0, 0));
}

void Pet_Right_Info::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__Pet_Right_Info__OnClickSelect_Void__Delegate", this);
    // The list gets the entry itself and decides what selecting it means; the sound plays even
    // without a list.
    if (FatherControl) FatherControl->SetSelect(*this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
