/*
 * Fills up to three item slots with pets taken from a list of base ids, and tells the player
 * whether a pet is owned but not helping or where a missing one helps. ShowPetHelp hands the list
 * to SetPets, which has Init look up the slots' parts once and then draws slot by slot. GetPetItem
 * supplies the icon's item, GetTip the place text. SetPets also stores the list in _last, which
 * RefreshBuyPet later shortens and draws again, so RefreshBuyPet does nothing until a first list
 * has been set.
 */
#include "features/pet/ToolInstancePetTip.h"

#include <algorithm>
#include <cstdlib>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_zz.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenRotation.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

// The per-slot lists are not registered, as Init derives them from PetObjs.
CORV_TYPE(ToolInstancePetTip, engine::Behaviour, engine::Field("Grid", &ToolInstancePetTip::Grid),
          engine::Field("Tween", &ToolInstancePetTip::Tween), engine::Field("PetObjs", &ToolInstancePetTip::PetObjs),
          engine::Method("OnClickCloseTip", &ToolInstancePetTip::OnClickCloseTip));

namespace {
constexpr const char* kPlayGroup = "copymapBtnName";

// The kind of play named by a pet's first help attribute; every other attribute names "4_0".
struct HelpAttKey {
    int32_t att;
    const char* key;
};
constexpr HelpAttKey kHelpAttKeys[] = {{17, "2"}, {19, "1"}, {31, "3"}, {65, "5"}};

// Gives an empty ref when the transform is missing or has too few children. Init stores such a ref
// as it is, and the code that uses the part later tests it and skips it.
engine::Ref<engine::GameObject> ChildObject(const engine::Ref<engine::Transform>& t, int index) {
    if (!t || t->childCount() <= index) return {};
    return t->GetChild(index)->gameObject();
}

engine::Ref<UILabel> FirstChildLabel(const engine::Ref<engine::GameObject>& holder) {
    engine::Ref<engine::GameObject> child = holder ? ChildObject(holder->transform(), 0) : engine::Ref<engine::GameObject>();
    return child ? child->GetComponent<UILabel>() : engine::Ref<UILabel>();
}

template <class V>
typename V::value_type At(const V& list, size_t i) {
    return i < list.size() ? list[i] : typename V::value_type();
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

// A null list with show set to true activates the tip but leaves the slots as they were last
// drawn. Init also runs when hiding, which costs nothing after the first time.
void ToolInstancePetTip::ShowPetHelp(bool show, const std::vector<int>* pets) {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__ShowPetHelp_Boolean_List_Void__Delegate", this, show, pets);
    gameObject()->SetActive(show);
    Init();
    if (show && pets) SetPets(std::vector<int32_t>(pets->begin(), pets->end()), true);
}

void ToolInstancePetTip::ShowOrHide(bool show) {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__ShowOrHide_Boolean_Void__Delegate", this, show);
    // This only slides the tip; whether its object is active is decided in ShowPetHelp.
    if (!Tween) return;
    if (show)
        Tween->PlayReverse();
    else
        Tween->PlayForward();
}

void ToolInstancePetTip::Init() {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__Init_Void__Delegate", this);
    // Both ShowPetHelp and SetPets call Init, so whichever comes first does the lookup. PetObjs
    // must be complete by then, because a later change to it is not picked up.
    if (!_first) return;
    if (PetObjs.size() > kSlots) engine::LogErrorF("instance pet tip: {} slots, only {} are used", PetObjs.size(), kSlots);
    // Every list gets kSlots entries even if PetObjs is shorter or holds an empty slot, so SetPets
    // can index them with j without a size check of its own.
    _petItems.assign(kSlots, {});
    _petLabs.assign(kSlots, {});
    _petLabObj.assign(kSlots, {});
    _petTipObj.assign(kSlots, {});
    _petTip.assign(kSlots, {});
    _petTween.assign(kSlots, {});
    for (size_t j = 0; j < std::min(PetObjs.size(), kSlots); ++j) {
        const engine::Ref<engine::GameObject>& slot = PetObjs[j];
        if (!slot) continue;
        const auto cells = slot->GetComponentsInChildren<GuiBagItem>(true);
        if (!cells.empty()) {
            _petItems[j] = cells.front();
            // The swing tween is read from the item cell's own object, so a slot without a cell
            // has no swing either.
            _petTween[j] = cells.front()->gameObject()->GetComponent<TweenRotation>();
        }
        // The order of a slot's children matters: index 1 holds the label shown for an owned pet,
        // index 2 the tip shown for a missing one. In both, the text sits on the first child of
        // the holder.
        _petLabObj[j] = ChildObject(slot->transform(), 1);
        _petLabs[j] = FirstChildLabel(_petLabObj[j]);
        _petTipObj[j] = ChildObject(slot->transform(), 2);
        _petTip[j] = FirstChildLabel(_petTipObj[j]);
    }
    _first = false;
}

void ToolInstancePetTip::SetPets(std::vector<int32_t> pets, bool reset) {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__SetPets_List_Boolean_Void__Delegate", this, pets, reset);
    Init();
    // The tip keeps its own list: every caller hands over a list that ends with its call, so a
    // reference to it would dangle. A bought pet shrinks this list, as it would the caller's.
    _last = std::move(pets);
    // The parameter has been moved from at this point, so the rest of the method must read the ids
    // through this reference and not through pets.
    const std::vector<int32_t>& list = *_last;
    PetData* data = PetData::Get();
    for (size_t j = 0; j < std::min(PetObjs.size(), kSlots); ++j) {
        // With two ids and three slots, slots 0 and 1 are drawn and slot 2 is hidden. Ids beyond
        // the third stay in _last but get no slot until earlier ones are removed.
        const bool used = j < list.size();
        Show(PetObjs[j], used);
        if (!used) continue;
        if (const T_base_item* item = GetPetItem(list[j])) {
            if (const engine::Ref<GuiBagItem> cell = _petItems[j]) {
                cell->SetIntValue(item->ITEM_ID);
                cell->SetGray(true);
            }
            const engine::Ref<UILabel> status = _petLabs[j];
            if (data && data->GetOwnPetInfo(list[j])) {
                Show(_petTipObj[j], false);
                Show(_petLabObj[j], true);
                if (status) status->SetText(common::GameTexts::Language("Pet", "NoHelpWar"));
            } else {
                Show(_petTipObj[j], true);
                Show(_petLabObj[j], false);
                if (status) status->SetText(common::GameTexts::Language("bagtitle", "gotoget"));
                if (const engine::Ref<UILabel> tip = _petTip[j]) tip->SetText(GetTip(list[j]));
            }
        }
        // RefreshBuyPet passes false so the pets that stay do not swing again. The reset comes
        // first so that a swing which has already ended plays from its start.
        if (reset)
            if (const engine::Ref<TweenRotation> swing = _petTween[j]) {
                swing->ResetToBeginning();
                swing->PlayForward();
            }
    }
    // Runs after the loop so that the layout is made with the slots' final visibility.
    if (Grid) Grid->Reposition();
}

const T_base_item* ToolInstancePetTip::GetPetItem(int32_t petBaseId) {
    CORV_HOTFIX_HOOK(const T_base_item*, "__ToolInstancePetTip__GetPetItem_Int32_T_base_item__Delegate", nullptr,
                     petBaseId);
    const auto* orders = LoadConfigManager::PetOrderContainer;
    const auto* items = LoadConfigManager::ItemContainer;
    if (!orders || !items) return nullptr;
    // An order row whose style no item has is passed over and the pet's next order row is tried.
    // If the pet has rows with styles 5 and 9 and only style 9 occurs among the items, the item of
    // style 9 is returned. The result points into the config table and is not the caller's to
    // free.
    for (const T_base_pet_order& order : orders->list) {
        if (order.PET_BASE_ID != petBaseId) continue;
        for (const T_base_item& item : items->list)
            if (item.STYLE == order.STYLE) return &item;
    }
    return nullptr;
}

const T_base_pet_zz* ToolInstancePetTip::GetShowData(int32_t petBaseId) {
    CORV_HOTFIX_HOOK(const T_base_pet_zz*, "__ToolInstancePetTip__GetShowData_Int32_T_base_pet_zz__Delegate", nullptr,
                     petBaseId);
    const auto* table = LoadConfigManager::PetZzContainer;
    if (!table) return nullptr;
    // The loop has no break, so a later level 0 row of the same pet replaces an earlier one.
    const T_base_pet_zz* cur = nullptr;
    for (const T_base_pet_zz& row : table->list)
        if (row.PET_BASE_ID == petBaseId && row.ZZ_LEVEL == 0) cur = &row;
    return cur;
}

std::string ToolInstancePetTip::GetTip(int32_t baseId) {
    CORV_HOTFIX_HOOK(std::string, "__ToolInstancePetTip__GetTip_Int32_String__Delegate", nullptr, baseId);
    const T_base_pet_zz* cur = GetShowData(baseId);
    if (!cur || cur->HELP_PRO.empty())
        return common::GameTexts::Language(kPlayGroup, baseId == 11 ? "4_0," : "4_1");
    // The first comma-separated piece; a piece that is no number counts as 0.
    const std::string first = cur->HELP_PRO.substr(0, cur->HELP_PRO.find(','));
    // For "31,400" the first piece is "31", which GetTipByKey maps to the text "3". Text without a
    // comma is taken whole, and a piece that counts as 0 matches no entry and ends at "4_0".
    return GetTipByKey(std::atoi(first.c_str()));
}

std::string ToolInstancePetTip::GetTipByKey(int32_t key) {
    CORV_HOTFIX_HOOK(std::string, "__ToolInstancePetTip__GetTipByKey_Int32_String__Delegate", nullptr, key);
    for (const HelpAttKey& k : kHelpAttKeys)
        if (k.att == key) return common::GameTexts::Language(kPlayGroup, k.key);
    return common::GameTexts::Language(kPlayGroup, "4_0");
}

void ToolInstancePetTip::RefreshBuyPet() {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__RefreshBuyPet_Void__Delegate", this);
    if (!_last) return;
    PetData* data = PetData::Get();
    CopyMapData& copy = CopyMapData::Instance();
    const std::vector<Com::Message::IntIntMapMsg>& slots = copy.GetShowPet(copy.GetCurPetHelpType());
    // The pets to drop are collected first because erasing from _last inside the loop over it
    // would invalidate the loop's iterators. An id listed twice is collected twice, and each erase
    // removes one copy, so both go.
    std::vector<int32_t> placed;
    for (int32_t baseId : *_last)
        if (data && data->GetOwnPetInfo(baseId) && data->PetIsFighting(baseId, &slots)) placed.push_back(baseId);
    for (int32_t baseId : placed)
        if (auto it = std::find(_last->begin(), _last->end(), baseId); it != _last->end()) _last->erase(it);
    // SetPets takes its list by value, so it gets a copy of _last and can move that copy back into
    // _last.
    SetPets(*_last, false);
}

void ToolInstancePetTip::OnClickCloseTip() {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__OnClickCloseTip_Void__Delegate", this);
    // Before Init the list is empty and nothing happens. A tip closed here returns when SetPets
    // next draws a missing pet in that slot.
    for (const engine::Ref<engine::GameObject>& tip : _petTipObj) Show(tip, false);
}
