/*
 * Lets the player place owned pets in the defence slots, shows the power of the line-up as it
 * changes and sends the result on save. ShowPage(true) reloads the page from PvpData and PetData:
 * SetSelfInfo fills the slots from the saved list, then SetOwnPet builds the rows below and marks
 * the saved pets. Slot taps and row callbacks both end in SetBoxItem, which updates the slot's
 * pet, the power sum in _curChangeCombpt and the entries in equipMsg together. The team is sent
 * only by OnClickSaveBtn, so closing the page drops the edits.
 */
#include "features/arena/DefensePet.h"

#include <algorithm>
#include <exception>
#include <string>

#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/eGameEventTypes.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/login/HeadControl.h"
#include "features/pet/BoxItem.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/ChoosePet.h"
#include "features/pet/panel/OwnPetInfo.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(DefensePet, PageBase, Field("TitleLab", &DefensePet::TitleLab), Field("HeadIcon", &DefensePet::HeadIcon),
          Field("LevelLab", &DefensePet::LevelLab), Field("Combpt", &DefensePet::Combpt),
          Field("HideDefTeamTip", &DefensePet::HideDefTeamTip), Field("UsePetItems", &DefensePet::UsePetItems),
          Field("LevelLabs", &DefensePet::LevelLabs), Field("HideTog", &DefensePet::HideTog),
          Field("SaveBtn", &DefensePet::SaveBtn), Field("OwnPetParent", &DefensePet::OwnPetParent),
          Field("BottonTip", &DefensePet::BottonTip), Field("CloseBtn", &DefensePet::CloseBtn),
          Field("GreyBtn", &DefensePet::GreyBtn), Field("PetRowTemplate", &DefensePet::PetRowTemplate));

namespace {

constexpr int32_t kSaveType = 2;  // the defence team of the arena pet request

std::string PvpText(std::string_view key) { return common::GameTexts::Language("Pvp", key); }

// Counts as 0 while there is no character info, so the power texts then show the pets' sum alone.
int32_t OwnCombpt() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->combpt : 0;
}

void Click() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

}  // namespace

void DefensePet::Awake() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__Awake_Void__Delegate", this);
    PageBase::Awake();
    // InitUiEvents appends handlers instead of replacing them, so a second initialisation would
    // make one click act twice.
    if (_inited) return;
    _inited = true;
    InitPage();
}

void DefensePet::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    _ownPetInfos.clear();
    if (!OwnPetParent) return;
    for (int32_t i = 0; i < OwnPetParent->childCount(); ++i)
        if (Ref<OwnPetInfo> row = OwnPetParent->GetChild(i)->gameObject()->GetComponent<OwnPetInfo>())
            _ownPetInfos.push_back(row);
    _ownGrid = OwnPetParent->gameObject()->GetComponent<UIGrid>();
    for (const Ref<BoxItem>& slot : UsePetItems)
        if (slot) slot->InitListener();
    if (PetRowTemplate) PetRowTemplate->gameObject()->SetActive(false);
}

void DefensePet::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    if (TitleLab) TitleLab->SetText(PvpText("SelecPetTitle"));
    // The caption is looked up on the button's first child; a button without children, or whose
    // first child has no label, keeps its text.
    if (SaveBtn && SaveBtn->transform()->childCount() > 0)
        if (Ref<UILabel> lab = SaveBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>())
            lab->SetText(PvpText("Save"));
    if (HideDefTeamTip) HideDefTeamTip->SetText(PvpText("HideTeam"));
    if (BottonTip) BottonTip->SetText(PvpText("DefTip"));
}

void DefensePet::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<DefensePet> self(this);
    // Appends a member function to a widget's event list. The lambda holds its own reference to
    // the page and tests it before the call, as the event may come much later.
    auto bind = [this, self](std::vector<EventDelegate>& list, void (DefensePet::*fn)()) {
        list.push_back(EventDelegate(
            [self, fn] {
                if (self) (self.get()->*fn)();
            },
            this));
    };
    if (SaveBtn) bind(SaveBtn->onClick, &DefensePet::OnClickSaveBtn);
    if (HideTog) bind(HideTog->onChange, &DefensePet::OnClickHideTog);
    if (CloseBtn) bind(CloseBtn->onClick, &DefensePet::OnClickClose);
    // The grey button closes the page just as the close button does, without saving.
    if (GreyBtn) bind(GreyBtn->onClick, &DefensePet::OnClickClose);
}

void DefensePet::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__LoadResource_Action_Void__Delegate", this, act);
    try {
        if (!IsDone) {
            // The page loads nothing of its own: the first check raises the loading mark and
            // settles at once.
            GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, true);
            IsDone = true;
            GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ShowChildLoadResouseLogo, false);
        }
        // Runs on every call, also when the page was already done, so a caller can rely on its
        // callback unless an exception cuts the load short.
        if (act) act();
    } catch (const std::exception& e) {
        engine::LogError(std::string("DefensePet LoadResource: ") + e.what());
        throw;
    }
}

void DefensePet::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Reloading on each show discards unsaved changes left from the last visit, as long as PvpData
    // holds a defence record.
    if (isShow) SetData();
}

void DefensePet::SetData() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__SetData_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // Without a defence record the page keeps whatever it showed before.
    if (!pvp.DefensePet) return;
    const DefensePetData& data = *pvp.DefensePet;
    SetSelfInfo();
    if (PetData* pets = PetData::Get()) SetOwnPet(pets->GetCanPutPetInfos(), data.ArenaPetList);
    // The stored value is inverted for the toggle: 0 switches it on, any other number switches it
    // off.
    if (HideTog) HideTog->Set(data.ArenaPetHide == 0, true);
}

void DefensePet::SetSelfInfo() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__SetSelfInfo_Void__Delegate", this);
    _curChangeCombpt = 0;
    // This text lasts only if no slot gets filled below; otherwise ShowCombpt overwrites it with
    // another caption and a total that includes the pets.
    if (Combpt) Combpt->SetText(common::StringFormat::Format("{0}:{1}", PvpText("RankCombptStr"), std::to_string(OwnCombpt())));
    if (HeadIcon) HeadIcon->SetSelfIcon();
    if (const RoleInfo* role = PlayerManager::characterInfo; role && LevelLab)
        LevelLab->SetText(common::StringFormat::Format("LV{0}", std::to_string(role->level)));
    const PvpData& pvp = PvpData::Instance();
    const std::optional<std::vector<PetPtr>> pets = GetSelfPetById(pvp.DefensePet ? &pvp.DefensePet->ArenaPetList : nullptr);
    SetSelfPets(pets ? &*pets : nullptr);
}

std::optional<std::vector<DefensePet::PetPtr>> DefensePet::GetSelfPetById(
    const std::vector<Com::Message::IntIntMapMsg>* pets) {
    CORV_HOTFIX_HOOK(std::optional<std::vector<DefensePet::PetPtr>>, "__DefensePet__GetSelfPetById_List_List__Delegate",
                     nullptr, pets);
    // An absent result differs from an empty one: SetSelfPets ignores the first but clears the
    // slots for the second.
    PetData* data = PetData::Get();
    if (!pets || !data) return std::nullopt;
    std::vector<PetPtr> out;
    // Skipped pets leave no gap. With saved keys 11, 12 and 13 and pet 12 no longer owned, the
    // result is 11 and 13, which then take slots 0 and 1 while slot 2 is empty.
    for (const Com::Message::IntIntMapMsg& rec : *pets)
        if (PetPtr pet = data->GetPetInfoById(rec.key())) out.push_back(std::move(pet));
    return out;
}

void DefensePet::SetSelfPets(const std::vector<PetPtr>* pets) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__SetSelfPets_List_Void__Delegate", this, pets);
    // Works only with exactly kSlots slots wired up; with another number, the slots and equipMsg
    // stay untouched.
    if (!pets || UsePetItems.size() != kSlots) return;
    // Emptied before the refill, since FillSlots only adds or updates entries here and pets from
    // an earlier line-up would otherwise be sent on save.
    equipMsg.clear();
    FillSlots(*pets);
}

void DefensePet::SetSelectItem(const std::vector<PetPtr>* pets) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__SetSelectItem_List_Void__Delegate", this, pets);
    // Scripts refill the slots from a list they hold; the entries already sent along stay.
    if (!pets) return;
    FillSlots(*pets);
}

void DefensePet::FillSlots(const std::vector<PetPtr>& pets) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__FillSlots_List_Void__Delegate", this, pets);
    // The sum starts again from zero because SetBoxItem adds each placed pet to it.
    _curChangeCombpt = 0;
    for (size_t i = 0; i < UsePetItems.size(); ++i) {
        const Ref<BoxItem>& slot = UsePetItems[i];
        if (!slot) continue;
        slot->gameObject()->SetName(std::to_string(i));
        // A rebuilt slot does not count the pet it showed before.
        slot->SetValue(nullptr);
        // Slots beyond the end of the list get a null pet and show the plus icon; pets beyond the
        // last slot are ignored.
        SetBoxItem(slot, i < pets.size() ? pets[i] : nullptr);
    }
}

// Puts a pet into a slot, or empties the slot when the pet is null, then redraws the total. With
// an own power of 1000, placing pets of 200 and 150 shows 1350, and removing the first shows 1150.
void DefensePet::SetBoxItem(Ref<BoxItem> slot, PetPtr pet) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__SetBoxItem_BoxItem_PlayerPetInfo_Void__Delegate", this, slot, pet);
    if (!slot) return;
    if (pet) {
        _curChangeCombpt += ChoosePet::PetCombpt(*pet);
        slot->SetValue(pet);
        Ref<DefensePet> self(this);
        slot->OnClickAciton = [self](Ref<BoxItem> box) {
            if (self) self->OnClickRemoveSelectPet(box);
        };
        // One entry per pet id: a pet that is already listed has its value rewritten instead of
        // being added twice.
        auto it = std::find_if(equipMsg.begin(), equipMsg.end(), [&](const auto& r) { return r.key() == pet->Id; });
        if (it == equipMsg.end()) {
            it = equipMsg.emplace(equipMsg.end());
            it->set_key(pet->Id);
        }
        it->set_value(pet->PetBaseId);
    } else {
        // The held pet must be read before the slot is cleared, as its power and id are needed to
        // undo what placing it added. An already empty slot changes neither the sum nor equipMsg.
        if (const PetPtr held = slot->PlayerPet) {
            _curChangeCombpt -= ChoosePet::PetCombpt(*held);
            std::erase_if(equipMsg, [&](const auto& r) { return r.key() == held->Id; });
        }
        slot->SetValue(nullptr);
        slot->SetIcon("加号按钮", "Common_Atlas", false, 68);
    }
    ShowCombpt();
}

// The addition is done in 64 bits, so a large own power plus the pets cannot overflow in the
// displayed total.
void DefensePet::ShowCombpt() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__ShowCombpt_Void__Delegate", this);
    if (Combpt)
        Combpt->SetText(common::StringFormat::Format("{0}:{1}", PvpText("RankCombpt"),
                                                     std::to_string(int64_t(OwnCombpt()) + _curChangeCombpt)));
}

void DefensePet::SetOwnPet(const std::vector<PetPtr>& pets, const std::vector<Com::Message::IntIntMapMsg>& saved) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__SetOwnPet_List_List_Void__Delegate", this, pets, saved);
    if (!_ownGrid || !OwnPetParent) {
        engine::LogError("defence pets: no grid for the own pets");
        return;
    }
    const Ref<engine::GameObject> temp = PetRowTemplate ? PetRowTemplate->gameObject() : Ref<engine::GameObject>();
    // Rows are only ever added, up to one child per pet, and are reused on later calls. With 5
    // children and 8 pets, 3 are created; a failed creation ends the loop, and pets without a row
    // are not shown.
    for (int32_t have = OwnPetParent->childCount(); have < int32_t(pets.size()); ++have)
        if (Ref<engine::GameObject> row = UIUtility::InstantiateShown(temp, OwnPetParent)) {
            row->transform()->SetLocalPosition({0, 0, 0});
            row->transform()->SetLocalScale({1, 1, 1});
        } else {
            engine::LogError("defence pets: no own-pet row template");
            break;
        }
    // Collected again because the list from InitGameObject lacks the rows just created.
    _ownPetInfos.clear();
    for (int32_t i = 0; i < OwnPetParent->childCount(); ++i)
        if (Ref<OwnPetInfo> row = OwnPetParent->GetChild(i)->gameObject()->GetComponent<OwnPetInfo>()) _ownPetInfos.push_back(row);
    Ref<DefensePet> self(this);
    for (size_t i = 0; i < _ownPetInfos.size(); ++i) {
        const Ref<OwnPetInfo>& row = _ownPetInfos[i];
        // Surplus rows are hidden rather than destroyed: with 8 rows and 6 pets, rows 6 and 7 go
        // inactive. A null pet hides its row too.
        const bool shown = i < pets.size() && pets[i];
        row->gameObject()->SetActive(shown);
        if (!shown) continue;
        // The mark comes from the saved list, not from equipMsg, which matches the slots because
        // SetData has just filled them from that same list.
        row->SetInfo(pets[i], ChoosePet::IsEqp(saved, pets[i]->Id));
        // The row gets three callbacks: one empties a slot, one puts a pet into a slot, and one
        // returns the current slots. They keep rows from changing the sum or equipMsg themselves.
        row->SetAction(
            [self](Ref<BoxItem> slot) {
                if (self) self->RemoveSelectPet(slot);
            },
            [self](Ref<BoxItem> slot, PetPtr pet) {
                if (self) self->SetBoxItem(slot, std::move(pet));
            },
            [self]() { return self ? self->GetSelfBoxItem() : std::vector<Ref<BoxItem>>{}; });
    }
    // Done last, after every row has been switched on or off, so the layout reflects the final
    // set.
    _ownGrid->Reposition();
}

void DefensePet::RemoveSelectPet(Ref<BoxItem> slot) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__RemoveSelectPet_BoxItem_Void__Delegate", this, slot);
    // Removal goes through SetBoxItem so that the sum and equipMsg are corrected along with the
    // slot.
    if (slot && slot->PlayerPet) SetBoxItem(slot, nullptr);
}

void DefensePet::OnClickRemoveSelectPet(Ref<BoxItem> slot) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__OnClickRemoveSelectPet_BoxItem_Void__Delegate", this, slot);
    // An emptied slot keeps its click action, so a tap on it still arrives here and must do
    // nothing.
    if (!slot || !slot->PlayerPet) return;
    // Copied first, because RemoveSelectPet clears the slot's pet and the id is still needed to
    // unmark its row.
    const int32_t id = slot->PlayerPet->Id;
    RemoveSelectPet(slot);
    SetDownSelectPet(id, false);
}

void DefensePet::SetDownSelectPet(int32_t id, bool select) {
    CORV_HOTFIX_HOOK(void, "__DefensePet__SetDownSelectPet_Int32_Boolean_Void__Delegate", this, id, select);
    // A pet without a row is passed over silently.
    if (Ref<OwnPetInfo> row = GetOwnPet(id)) row->SetSelect(select);
}

Ref<OwnPetInfo> DefensePet::GetOwnPet(int32_t id) const {
    CORV_HOTFIX_HOOK(Ref<OwnPetInfo>, "__DefensePet__GetOwnPet_Int32_Object__Delegate", this, id);
    for (const Ref<OwnPetInfo>& row : _ownPetInfos)
        if (row && row->Id == id) return row;
    // An empty reference means that no row shows this id.
    return {};
}

void DefensePet::OnClickSaveBtn() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__OnClickSaveBtn_Void__Delegate", this);
    const PvpData& pvp = PvpData::Instance();
    // The saved arena record supplies the old power and pet list for the request; without one, 0
    // and an empty list go out beside the new team.
    const PlayerArenaInfo* record = pvp.PlayerAllPvpData && pvp.PlayerAllPvpData->PlayerArenaInfo
                                        ? &*pvp.PlayerAllPvpData->PlayerArenaInfo
                                        : nullptr;
    static const std::vector<Com::Message::IntIntMapMsg> kNone;
    // The hide value goes out as 0 whatever the toggle shows.
    CServicesPvp::SendPvpPetMsg(kSaveType, record ? record->PetCombatPower : 0, record ? record->ArenaPetList : kNone, 0,
                                _curChangeCombpt, equipMsg);
    // The arena page is given the new total at once, without waiting for a reply to the request.
    if (SetParentCombpt) SetParentCombpt(_curChangeCombpt + OwnCombpt());
    // Called on the base directly; this class's override adds work only when showing.
    PageBase::ShowPage(false);
    Click();
}

void DefensePet::OnClickHideTog() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__OnClickHideTog_Void__Delegate", this);
    Click();
}

void DefensePet::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__DefensePet__OnClickClose_Void__Delegate", this);
    PageBase::ShowPage(false);
    Click();
}
