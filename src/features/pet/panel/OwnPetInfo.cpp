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
    if (!Item) return;
    Item->InitListener();
    // A drag that starts on a row scrolls the list the row sits in.
    if (!Item->gameObject()->GetComponent<UIDragScrollView>()) Item->gameObject()->AddComponent<UIDragScrollView>();
    engine::Ref<OwnPetInfo> self(this);
    Item->OnClickAciton = [self](engine::Ref<BoxItem>) {
        if (self) self->OnClickItem();
    };
}

void OwnPetInfo::SetInfo(std::shared_ptr<PlayerPetInfo> pet, bool selected) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetInfo_PlayerPetInfo_Boolean_Void__Delegate", this, pet, selected);
    _remove = nullptr;
    _set = nullptr;
    _getSlots = nullptr;
    Pet = pet;
    Id = pet ? pet->Id : 0;
    if (!pet) return;
    if (LevelLab) LevelLab->SetText(std::to_string(pet->Level));
    if (CombptLab)
        CombptLab->SetText(common::GameTexts::Language("Pvp", "RankCombpt") + ":" +
                           std::to_string(ChoosePet::PetCombpt(*pet)));
    if (Item) {
        Item->SetValue(pet);
        Item->SetStar(pet->StarLevel);
    }
    SetSelect(selected);
}

void OwnPetInfo::SetSelect(bool selected) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetSelect_Boolean_Void__Delegate", this, selected);
    _selected = selected;
    if (GreyCover) GreyCover->SetActive(selected);
    if (Tick) Tick->SetActive(selected);
}

void OwnPetInfo::SetAction(RemoveAct remove, SetAct set, SlotsAct getSlots) {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__SetAction_Action_Action_Func_Void__Delegate", this, remove, set, getSlots);
    _remove = std::move(remove);
    _set = std::move(set);
    _getSlots = std::move(getSlots);
}

void OwnPetInfo::OnClickItem() {
    CORV_HOTFIX_HOOK(void, "__OwnPetInfo__OnClickItem_Void__Delegate", this);
    if (!Pet || !_getSlots) return;
    const std::vector<engine::Ref<BoxItem>> slots = _getSlots();
    if (_selected) {
        // Only the slot that holds this pet frees it; without one the mark stays as it is.
        for (const engine::Ref<BoxItem>& slot : slots)
            if (slot && slot->PlayerPet && slot->PlayerPet->Id == Pet->Id) {
                if (_remove) _remove(slot);
                SetSelect(false);
                break;
            }
    } else {
        // All three slots full: the pet finds no place and nothing changes.
        for (const engine::Ref<BoxItem>& slot : slots)
            if (slot && !slot->PlayerPet) {
                SetSelect(true);
                if (_set) _set(slot, Pet);
                break;
            }
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    if (post && post->VALUE == "True" && role && role->level == 19)
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance())
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level19", "6");
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
