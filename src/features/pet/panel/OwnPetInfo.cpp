/*
 * Runs one row of the eligible-pet list: it shows the pet and turns clicks into moves in and out
 * of the chosen slots. The row does not own the slots; it reads them through _act and changes them
 * through the two callbacks given to SetAction. SetInfo drops those callbacks, so SetAction has to
 * follow it each time. OnClickSelect then looks for the slot to free or fill and keeps the row's
 * mark in step.
 */
#include "features/pet/panel/OwnPetInfo.h"

#include <string>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/ChoosePet.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UILabel.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(OwnPetInfo, engine::Behaviour, engine::Field("Id", &OwnPetInfo::Id), engine::Field("Item", &OwnPetInfo::Item),
          engine::Field("LevelLab", &OwnPetInfo::LevelLab), engine::Field("CombptLab", &OwnPetInfo::CombptLab),
          engine::Field("GreyCover", &OwnPetInfo::GreyCover), engine::Field("Tick", &OwnPetInfo::Tick));

void OwnPetInfo::Awake() {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__Awake_Void__Delegate", this);
    Init();
}

void OwnPetInfo::Init() {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__Init_Void__Delegate", this);
    // Awake and SetInfo both come here, whichever is first, and the work is done once. Without an
    // Item the flag stays set, so a later call can still finish the setup.
    if (!_frist || !Item) return;
    _frist = false;
    Item->InitListener();
    // A drag that starts on a row scrolls the list the row sits in.
    if (!Item->gameObject()->GetComponent<UIDragScrollView>()) Item->gameObject()->AddComponent<UIDragScrollView>();
    engine::Ref<OwnPetInfo> self(this);
    // Clicks arrive at the pet box, not at the row, so the box forwards them. The box passed in is
    // not needed, as the row knows its own pet.
    Item->OnClickAciton = [self](engine::Ref<BoxItem>) {
        if (self) self->OnClickSelect();
    };
}

void OwnPetInfo::SetInfo(std::shared_ptr<PlayerPetInfo> pet, bool selected) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetInfo_PlayerPetInfo_Boolean_Void__Delegate", this, pet, selected);
    Init();
    // A reused row must not call back with the actions of its former pet.
    RemoveSelectPetAct = nullptr;
    SetBoxItem = nullptr;
    _act = nullptr;
    Pet = pet;
    // Id 0 stands for no pet, and GetSelectItem finds no slot for it. The labels are left as they
    // were in that case.
    Id = pet ? pet->Id : 0;
    if (!pet) return;
    SetLevel(pet->Level);
    SetStar(pet->StarLevel);
    SetCombpt(pet);
    if (Item) Item->SetValue(pet);
    SetSelect(selected);
}

void OwnPetInfo::SetLevel(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetLevel_Int32_Void__Delegate", this, level);
    if (LevelLab) LevelLab->SetText(std::to_string(level));
}

void OwnPetInfo::SetStar(int32_t count) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetStar_Int32_Void__Delegate", this, count);
    // The row's star marks are its pet box's.
    if (Item) Item->SetStar(count);
}

// Uses the same calculation as the choice page, so the number on the row agrees with what the pet
// counts for there.
void OwnPetInfo::SetCombpt(std::shared_ptr<PlayerPetInfo> pet) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetCombpt_PlayerPetInfo_Void__Delegate", this, pet);
    if (!pet || !CombptLab) return;
    CombptLab->SetText(common::GameTexts::Language("Pvp", "RankCombpt") + ":" + std::to_string(ChoosePet::PetCombpt(*pet)));
}

// Changes only the flag and the marks; no pet is moved and no callback is run.
void OwnPetInfo::SetSelect(bool selected) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetSelect_Boolean_Void__Delegate", this, selected);
    _selected = selected;
    if (GreyCover) GreyCover->SetActive(selected);
    if (Tick) Tick->SetActive(selected);
}

void OwnPetInfo::SetAction(RemoveAct remove, SetAct set, SlotsAct getSlots) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetAction_Action_Action_Func_Void__Delegate", this, remove, set, getSlots);
    RemoveSelectPetAct = std::move(remove);
    SetBoxItem = std::move(set);
    _act = std::move(getSlots);
}

// Finds the slot that holds this row's pet, comparing ids and not pointers, so another record of
// the same pet also matches.
engine::Ref<BoxItem> OwnPetInfo::GetSelectItem() const {
    CORV_HOTFIX_HOOK(engine::Ref<BoxItem>, "__OwnPetInfo__GetSelectItem_BoxItem__Delegate", this);
    if (Id <= 0 || !_act) return {};
    for (const engine::Ref<BoxItem>& slot : _act())
        if (slot && slot->PlayerPet && slot->PlayerPet->Id == Id) return slot;
    return {};
}

engine::Ref<BoxItem> OwnPetInfo::GetNullBoxItem() const {
    CORV_HOTFIX_HOOK(engine::Ref<BoxItem>, "__OwnPetInfo__GetNullBoxItem_BoxItem__Delegate", this);
    // A pet already in a slot gets no second one. Otherwise the first empty slot wins: with pets 7
    // and 9 in the outer slots and the middle one empty, pet 5 is given the middle one.
    if (GetSelectItem() || !_act) return {};
    for (const engine::Ref<BoxItem>& slot : _act())
        if (slot && !slot->PlayerPet) return slot;
    return {};
}

void OwnPetInfo::OnClickSelect() {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__OnClickSelect_Void__Delegate", this);
    if (!Pet) return;
    // A row without its slots' list finds no slot: nothing moves, but the click still counts.
    if (_selected) {
        // Only the slot that holds this pet frees it; without one the mark stays as it is.
        if (engine::Ref<BoxItem> slot = GetSelectItem()) {
            // Runs while the slot still holds the pet, so the callback can read which one is
            // leaving.
            if (RemoveSelectPetAct) RemoveSelectPetAct(slot);
            SetSelect(false);
        }
    } else if (engine::Ref<BoxItem> slot = GetNullBoxItem()) {
        // All three slots full: the pet finds no place and nothing changes.
        SetSelect(true);
        // The record held by the row's box is handed over; the row's own Pet serves only when
        // there is no box.
        if (SetBoxItem) SetBoxItem(slot, Item ? Item->PlayerPet : Pet);
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    // The record point is sent only with the setting at exactly "True" and the role at level 19.
    // It does not depend on whether a pet was moved.
    if (post && post->VALUE == "True" && role && role->level == 19)
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance())
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level19", "6");
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
