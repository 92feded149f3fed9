/*
 * Fills the side list of pets and keeps its markers right: the selection background, the sign on
 * the fighting pet and the red marks of the develop tabs. SetPetInfo is the main path: it fetches
 * the pets, grows the grid if needed, then gives each entry a pet or hides it. Entries are reused
 * between fills, and the background and the fighting sign are single objects moved from entry to
 * entry. A click reaches SetSelect, which passes the entry's pet on to the page. The refresh
 * methods update entries in place without rebuilding the list.
 */
#include "features/pet/panel/Pet_RightListControl.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetData.h"
#include "features/pet/panel/Pet_Right_Info.h"
#include "world/entity/PlayerManager.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UITexture.h"

using engine::Field;

CORV_TYPE(Pet_RightListControl, engine::Behaviour, Field("FatherPad", &Pet_RightListControl::FatherPad),
          Field("Temp", &Pet_RightListControl::Temp), Field("NoPetLab", &Pet_RightListControl::NoPetLab),
          Field("ScrollView", &Pet_RightListControl::ScrollView), Field("EquipTexture", &Pet_RightListControl::EquipTexture),
          Field("SelectBg", &Pet_RightListControl::SelectBg), Field("Grid", &Pet_RightListControl::Grid));

namespace {
int32_t FightingPetId() {
    const RoleInfo* role = PlayerManager::characterInfo;
    // 0 stands for no fighting pet, and SetPetInfo tests for it before comparing ids.
    return role ? role->PetUseId : 0;
}

// The red list of a list tab (feed 0, level-up 1, star-up 2); null for the other tabs.
const SimplePetRed* TabReds(Pad_Pet::DevelopEnum tab, bool checkKey) {
    // The tab's number is also the key into PetReds, so renumbering the enum would attach red
    // lists to the wrong tabs.
    const int32_t key = int32_t(tab);
    if (key > 2) return nullptr;
    PetData* data = PetData::Get();
    if (!data) return nullptr;
    const auto& reds = data->Red.PetReds;
    if (!reds.ContainsKey(key)) {
        // The refresh reads the list without asking for the key; a missing one is no red pet.
        if (!checkKey) engine::LogWarningF("pet side list: no red list for tab {}", key);
        return nullptr;
    }
    // Points into the map held by PetData, so use it at once, as SetRed does, and do not keep it
    // across a change of that map.
    return &reds.At(key);
}
}  // namespace

Pad_Pet* Pet_RightListControl::Father() {
    CORV_HOTFIX_HOOK(Pad_Pet*, "__Pet_RightListControl__Father_Object__Delegate", this);
    // Looked up among the parents on first use and then kept. It can still come back null, so
    // callers test the result.
    if (!FatherPad) FatherPad = GetComponentInParent<Pad_Pet>();
    return FatherPad.get();
}

void Pet_RightListControl::Init() {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__Init_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    // A first batch of entries is made here; SetPrefa asks for more when the player has more pets.
    if (Grid && Temp)
        UIUtility::GeneratePrefab(kMinEntries, Temp->gameObject(), Grid->transform(), Grid.get(), false);
    CollectEntries();
    if (EquipTexture) {
        if (Pad_Pet* pad = Father()) pad->LoadTextrue("skill_equiped", EquipTexture, true);
        // Hidden until SetPetInfo finds the fighting pet and moves the sign onto its entry.
        EquipTexture->gameObject()->SetActive(false);
    }
}

void Pet_RightListControl::CollectEntries() {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__CollectEntries_Void__Delegate", this);
    // Rebuilt from the grid each time, because generating entries can add children the old list
    // does not hold.
    RightLists.clear();
    if (!Grid) return;
    RightLists = Grid->GetComponentsInChildren<Pet_Right_Info>(true);
    // Only an empty link is filled in, so one that is already set stays.
    for (auto& entry : RightLists)
        if (entry && !entry->FatherControl) entry->FatherControl = engine::Ref<Pet_RightListControl>(this);
}

bool Pet_RightListControl::SetPetInfo(bool all, DevelopEnum togEnum) {
    CORV_HOTFIX_HOOK(bool, "__Pet_RightListControl__SetPetInfo_Boolean_DevelopEnum_Boolean__Delegate", this, all,
                     togEnum);
    if (NoPetLab) NoPetLab->SetText("");
    Init();
    PetData* data = PetData::Get();
    std::vector<PlayerPetPtr> list;
    // Missing pet data leaves the list empty and takes the same path as a player without pets:
    // entries hidden, text shown, false returned.
    if (data) list = all ? data->GetAllMayPet() : data->GetSuitPet(false);
    if (list.empty()) {
        for (auto& entry : RightLists)
            if (entry) entry->gameObject()->SetActive(false);
        if (NoPetLab) NoPetLab->SetText("[407FDC]" + common::GameTexts::Language("Pet", "NoPet"));
        if (EquipTexture) EquipTexture->gameObject()->SetActive(false);
        return false;
    }
    // Must come before the loop, which walks the entries rather than the pets; a pet without an
    // entry would not appear.
    SetPrefa(list);
    Pad_Pet* pad = Father();
    // Stars are left out on the feed tab only; without a parent page they are shown.
    const bool showStar = !(pad && pad->IsFeedTog());
    const int32_t fighting = FightingPetId();
    bool fightingListed = false;
    for (size_t i = 0; i < RightLists.size(); ++i) {
        Pet_Right_Info* entry = RightLists[i].get();
        if (!entry) continue;
        // Spare entries lose their record as well as being hidden: with 8 entries and 5 pets,
        // entries 5 to 7 are cleared, so RefreshDefault cannot match an old pet there.
        if (i >= list.size()) {
            entry->gameObject()->SetActive(false);
            entry->SetInfo(nullptr, false);
            continue;
        }
        entry->gameObject()->SetActive(true);
        entry->SetInfo(list[i], showStar);
        // SetRed reads the entry's current pet, so it has to follow SetInfo.
        SetRed(*entry, togEnum, true);
        if (fighting != 0 && list[i]->Id == fighting && EquipTexture) {
            fightingListed = true;
            entry->SetEquip(EquipTexture->transform());
            EquipTexture->gameObject()->SetActive(true);
        }
    }
    // The fighting pet may be absent from the list shown. The sign is then hidden, or it would
    // stay on an entry that now holds another pet.
    if (!fightingListed && EquipTexture) EquipTexture->gameObject()->SetActive(false);
    return true;
}

void Pet_RightListControl::SetPrefa(const std::vector<PlayerPetPtr>& data) {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__SetPrefa_List_Void__Delegate", this, &data);
    if (!Grid || !Temp) return;
    UIUtility::GeneratePrefab(int32_t(data.size()), Temp->gameObject(), Grid->transform(), Grid.get(), false);
    CollectEntries();
}

void Pet_RightListControl::SetRed(Pet_Right_Info& entry, DevelopEnum togEnum, bool checkKey) {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__SetRed_Object_DevelopEnum_Boolean_Void__Delegate", this, &entry,
                     togEnum, checkKey);
    // Tabs above 2 have no red list, so the entry's mark is left untouched rather than cleared.
    if (int32_t(togEnum) > 2 || !entry.CurPetInfo) return;
    // checkKey only decides whether a missing list is logged. Either way the result is null and
    // the mark is switched off.
    const SimplePetRed* reds = TabReds(togEnum, checkKey);
    const bool on = reds && std::find(reds->RedPetIds.begin(), reds->RedPetIds.end(), entry.CurPetInfo->Id) !=
                                reds->RedPetIds.end();
    entry.SetRed(on);
}

void Pet_RightListControl::SelectDefault() {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__SelectDefault_Void__Delegate", this);
    // The default is the first entry; when it holds no pet, neither the selection nor the scroll
    // position changes.
    if (RightLists.empty() || !RightLists[0] || !RightLists[0]->HasPlayerPetInfo()) return;
    RightLists[0]->OnClickSelect();
    if (Grid) Grid->Reposition();
    // Back to the start of the list once the grid is laid out, so the entry just selected is in
    // view.
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

void Pet_RightListControl::RefreshDefault(const PlayerPetPtr& pet) {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__RefreshDefault_PlayerPetInfo_Void__Delegate", this, pet);
    if (!pet) return;
    // Matched by id, not by pointer, so a new record object for the same pet still finds its
    // entry.
    for (auto& entry : RightLists)
        if (entry && entry->CurPetInfo && entry->CurPetInfo->Id == pet->Id) entry->RefreshInfo(pet);
}

void Pet_RightListControl::RefreshAllRed(DevelopEnum togEnum) {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__RefreshAllRed_DevelopEnum_Void__Delegate", this, togEnum);
    // An empty list hides entries without clearing their records, so having a pet is not enough
    // and the entry must be active too.
    for (auto& entry : RightLists)
        if (entry && entry->gameObject()->activeSelf() && entry->HasPlayerPetInfo()) SetRed(*entry, togEnum, false);
}

void Pet_RightListControl::SetSelect(Pet_Right_Info& control) {
    CORV_HOTFIX_HOOK(void, "__Pet_RightListControl__SetSelect_Pet_Right_Info_Void__Delegate", this, &control);
    // The background moves first, then the page is told which pet the entry holds.
    if (SelectBg) control.SetSelectBg(SelectBg->transform());
    if (Pad_Pet* pad = Father()) pad->SelectPet(control.CurPetInfo);
}
