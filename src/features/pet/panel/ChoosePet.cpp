/*
 * Lets the player choose up to three pets for an arena fight and starts that fight. ShowPage hands
 * the stored opponent to SetData, which fills the player's slots from the arena record, then the
 * opponent's side, then the list of eligible pets. Placing and removing a pet both go through
 * SetBoxItem, which keeps three things in step: the slot, the line-up in equipMsg and the pets'
 * summed power in _curChangeCombpt. List entries reach the slots through callbacks, and a click on
 * a filled slot updates the list in return. OnClickStarWar sends the line-up first and the request
 * to enter the arena after it.
 */
#include "features/pet/panel/ChoosePet.h"

#include <algorithm>
#include <string>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameEvents.h"
#include "common/GameTexts.h"
#include "common/eGameEventTypes.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/BoxItem.h"
#include "features/trial/CServicesJct.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/panel/OwnPetInfo.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/pet_play_records.pb.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(ChoosePet, PageBase, Field("TitleLab", &ChoosePet::TitleLab), Field("SelfHeadIcon", &ChoosePet::SelfHeadIcon),
          Field("OtherHeadIcon", &ChoosePet::OtherHeadIcon), Field("SelectPetParent", &ChoosePet::SelectPetParent),
          Field("OtherPetParent", &ChoosePet::OtherPetParent), Field("SelfCombpt", &ChoosePet::SelfCombpt),
          Field("OtherCombpt", &ChoosePet::OtherCombpt), Field("SelfLevelLab", &ChoosePet::SelfLevelLab),
          Field("OtherLevelLab", &ChoosePet::OtherLevelLab), Field("SelfPosLabs", &ChoosePet::SelfPosLabs),
          Field("OtherPosLabs", &ChoosePet::OtherPosLabs), Field("SelfItemLevels", &ChoosePet::SelfItemLevels),
          Field("OtherSetPetParent", &ChoosePet::OtherSetPetParent), Field("OwnPetPaent", &ChoosePet::OwnPetPaent),
          Field("StarWarBtn", &ChoosePet::StarWarBtn), Field("ClostBtn", &ChoosePet::ClostBtn),
          Field("GreyBtn", &ChoosePet::GreyBtn), Field("OwnPetTemp", &ChoosePet::OwnPetTemp),
          engine::Method("OnClickStarWar", &ChoosePet::OnClickStarWar),
          engine::Method("OnClickClose", &ChoosePet::OnClickClose));

namespace {

// SetSelfPets and SetOtherPets do nothing unless their side has exactly this many slots, so a
// template with two or four BoxItems leaves that side unfilled.
constexpr size_t kSlots = 3;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

std::string CombptText(int64_t value) { return Text("Pvp", "RankCombpt") + ":" + std::to_string(value); }

RoleInfo* Role() { return PlayerManager::characterInfo; }

// Slots come in child order. A child without a BoxItem is skipped, so a slot's index here can be
// lower than its child index.
std::vector<Ref<BoxItem>> SlotsUnder(const Ref<engine::Transform>& parent) {
    std::vector<Ref<BoxItem>> slots;
    if (!parent) return slots;
    for (int32_t i = 0; i < parent->childCount(); ++i)
        if (Ref<BoxItem> box = parent->GetChild(i)->gameObject()->GetComponent<BoxItem>()) slots.push_back(box);
    return slots;
}

// Relies on the object name being the slot's number, which SetSelfPets assigns; call it only for
// slots that went through there.
int32_t SlotIndex(const Ref<BoxItem>& slot) { return ExtensionMethods::ToInt(slot->gameObject()->name()); }

// A mount in use is not enough: the player's controller in the world must also be in the Mount
// state. Without a controller the answer is false.
bool Riding(const RoleInfo& role) {
    if (role.UseMountId <= 0) return false;
    PlayerManager* players = PlayerManager::Instance();
    const BaseController* self = players ? players->GetRecipient(role.fighterId) : nullptr;
    return self && self->MountState == eMountState::Mount;
}

}  // namespace

// The arena power in PetLinks.cpp is computed the same way, with the same 1000. Both results go
// out through SendPvpPetMsg, so a change here belongs there as well.
int32_t ChoosePet::PetCombpt(const PlayerPetInfo& pet) {
    CORV_HOTFIX_HOOK(int32_t, "__ChoosePet__PetCombpt_Object_Int32__Delegate", nullptr, &pet);
    const PetData::AttMap atts = PetData::GetPetAllAtt(pet, 1000);
    return UIUtility::GetCpmbpt(&atts);
}

void ChoosePet::Awake() {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__Awake_Void__Delegate", this);
    PageBase::Awake();
    if (_inited) return;
    _inited = true;
    InitPage();
}

void ChoosePet::LoadResource(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__LoadResource_Action_Void__Delegate", this, act);
    // The page loads nothing of its own.
    if (act) act();
}

void ChoosePet::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__InitGameObject_Void__Delegate", this);
    _selfPetItems = SlotsUnder(SelectPetParent);
    _otherPetItems = SlotsUnder(OtherPetParent);
    // Only the player's own slots listen for clicks; the opponent's are for display.
    for (const Ref<BoxItem>& slot : _selfPetItems) slot->InitListener();
    _otherGrid = OtherSetPetParent ? OtherSetPetParent->gameObject()->GetComponent<UIGrid>() : Ref<UIGrid>();
    _ownGrid = OwnPetPaent ? OwnPetPaent->gameObject()->GetComponent<UIGrid>() : Ref<UIGrid>();
    // The template serves only as the source of the clones made in SetOwnPet, so it stays hidden
    // itself.
    if (OwnPetTemp) OwnPetTemp->SetActive(false);
}

void ChoosePet::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__InitLanguage_Void__Delegate", this);
    if (TitleLab) TitleLab->SetText(Text("Pvp", "SelecPetTitle"));
    // The caption is looked up on the button's first child; a label placed anywhere else in the
    // button keeps its template text.
    if (StarWarBtn && StarWarBtn->transform()->childCount() > 0)
        if (Ref<UILabel> lab = StarWarBtn->transform()->GetChild(0)->gameObject()->GetComponent<UILabel>())
            lab->SetText(Text("Pvp", "StarWar"));
    // Slot indexes start at 0 and the text keys at 1: index 0 takes "Number1" and puts its text
    // into the "Postion" format.
    auto caption = [](size_t i) {
        return DebugTrace::Printf(Text("Pvp", "Postion"), Text("common", "Number" + std::to_string(i + 1)));
    };
    for (size_t i = 0; i < OtherPosLabs.size(); ++i)
        if (OtherPosLabs[i]) OtherPosLabs[i]->SetText(caption(i));
    for (size_t i = 0; i < SelfPosLabs.size(); ++i)
        if (SelfPosLabs[i]) SelfPosLabs[i]->SetText(caption(i));
}

void ChoosePet::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__InitUiEvents_Void__Delegate", this);
    Ref<ChoosePet> self(this);
    auto bind = [this, self](const Ref<UIButton>& btn, void (ChoosePet::*fn)()) {
        if (!btn) return;
        // Handlers are appended, not replaced, so binding the same button twice would run its
        // action twice per click.
        btn->onClick.push_back(EventDelegate(
            [self, fn] {
                if (self) (self.get()->*fn)();
            },
            this));
    };
    bind(StarWarBtn, &ChoosePet::OnClickStarWar);
    bind(ClostBtn, &ChoosePet::OnClickClose);
    bind(GreyBtn, &ChoosePet::OnClickClose);
}

void ChoosePet::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Other has to be set before the page is shown. Without it SetData returns at once and the
    // page keeps its earlier content.
    if (isShow) SetData(Other ? &*Other : nullptr);
}

void ChoosePet::SetData(const PlayerArena* other) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetData_PlayerArena_Void__Delegate", this, other);
    const PvpData& pvp = PvpData::Instance();
    if (!other || !pvp.PlayerAllPvpData) return;
    // The player may have no arena record yet. SetSelfInfo then returns without changes, and no
    // eligible pet is marked as equipped.
    const PlayerArenaInfo* record =
        pvp.PlayerAllPvpData->PlayerArenaInfo ? &*pvp.PlayerAllPvpData->PlayerArenaInfo : nullptr;
    SetSelfInfo(record);
    SetOtherInfo(*other);
    PetData* data = PetData::Get();
    if (!data) return;
    static const std::vector<Com::Message::IntIntMapMsg> kNone;
    // The equipped marks come from the stored record, not from the slots. Both start from the same
    // list, and from then on the click handlers keep them together.
    SetOwnPet(data->GetSuitPetWithoutGrade(nullptr, kArenaPetType), record ? record->ArenaPetList : kNone);
}

void ChoosePet::SetSelfInfo(const PlayerArenaInfo* record) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetSelfInfo_PlayerArenaInfo_Void__Delegate", this, record);
    if (!record) return;
    const RoleInfo* role = Role();
    _curChangeCombpt = 0;
    if (SelfCombpt) SelfCombpt->SetText(CombptText(role ? role->combpt : 0));
    if (SelfHeadIcon && role) SelfHeadIcon->SetSpriteName(UIUtility::HeadIconName(int32_t(role->sex), role->CAREER));
    if (SelfLevelLab && role) SelfLevelLab->SetText("LV" + std::to_string(role->level));
    PetData* data = PetData::Get();
    if (!data) return;
    std::vector<PetPtr> pets;
    // A recorded pet that is no longer found is left out and the later ones move up: with the
    // second of three gone, the third lands in slot 1, counting from 0. Only the record's key is
    // used; the pet's current data comes from PetData.
    for (const Com::Message::IntIntMapMsg& rec : record->ArenaPetList)
        if (PetPtr pet = data->GetPetInfoById(rec.key())) pets.push_back(std::move(pet));
    SetSelfPets(&pets);
}

// A null list changes nothing, while an empty list clears all slots. The power sum and equipMsg
// restart from zero here because each SetBoxItem call below adds its pet back to both.
void ChoosePet::SetSelfPets(const std::vector<PetPtr>* petInfos) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetSelfPets_List_Void__Delegate", this, petInfos);
    if (!petInfos || _selfPetItems.size() != kSlots) return;
    _curChangeCombpt = 0;
    equipMsg.clear();
    for (size_t i = 0; i < _otherPetItems.size() && i < _selfPetItems.size(); ++i) {
        Ref<BoxItem> slot = _selfPetItems[i];
        if (!slot) continue;
        // SetBoxItem reads this name back through SlotIndex to find the level label that belongs
        // to the slot.
        slot->gameObject()->SetName(std::to_string(i));
        // Nothing was chosen yet: a slot shown earlier must not count as holding its old pet.
        slot->SetValue(nullptr);
        SetBoxItem(slot, i < petInfos->size() ? (*petInfos)[i] : nullptr);
    }
}

// A pet fills the slot, null empties it. Pets worth 300 and 200 bring _curChangeCombpt to 500, and
// emptying the first slot takes it back to 200. The slot should be empty before a pet is placed,
// since the filling branch does not take a previous pet out of the sum or out of equipMsg.
void ChoosePet::SetBoxItem(Ref<BoxItem> slot, PetPtr pet) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetBoxItem_BoxItem_PlayerPetInfo_Void__Delegate", this, slot, pet);
    if (!slot) return;
    const int32_t index = SlotIndex(slot);
    if (pet) {
        _curChangeCombpt += PetCombpt(*pet);
        slot->SetValue(pet);
        if (index >= 0 && size_t(index) < SelfItemLevels.size() && SelfItemLevels[size_t(index)])
            SelfItemLevels[size_t(index)]->SetText(std::to_string(pet->Level));
        Ref<ChoosePet> self(this);
        // This handler stays on the slot after the pet is removed; that does no harm because
        // OnClickRemoveSelectPet ignores a slot without a pet.
        slot->OnClickAciton = [self](Ref<BoxItem> box) {
            if (self) self->OnClickRemoveSelectPet(box);
        };
        AddIntIntMap(*pet);
    } else {
        // The held pet has to be read before SetValue(nullptr) clears it, since the slot is what
        // tells which pet's power and entry to take out. A slot that was already empty subtracts
        // nothing and just gets its plus icon.
        if (const PetPtr held = slot->PlayerPet) {
            _curChangeCombpt -= PetCombpt(*held);
            RemoveIntIntMap(*held);
        }
        slot->SetValue(nullptr);
        slot->SetIcon("加号按钮", "Common_Atlas", false, 68);
    }
    const RoleInfo* role = Role();
    // Shows the role's power plus the chosen pets': 10000 and 500 give 10500. The sum is made in
    // 64 bits so that two large values cannot overflow.
    if (SelfCombpt) SelfCombpt->SetText(CombptText(int64_t(role ? role->combpt : 0) + _curChangeCombpt));
}

// Keeps one entry per pet id, with the base id as its value. Adding a pet that is already listed
// refreshes the base id and leaves its place in the order alone.
void ChoosePet::AddIntIntMap(const PlayerPetInfo& pet) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__AddIntIntMap_PlayerPetInfo_Void__Delegate", this, &pet);
    for (Com::Message::IntIntMapMsg& rec : equipMsg)
        if (rec.key() == pet.Id) {
            rec.set_value(pet.PetBaseId);
            return;
        }
    Com::Message::IntIntMapMsg& rec = equipMsg.emplace_back();
    rec.set_key(pet.Id);
    rec.set_value(pet.PetBaseId);
}

// Erasing keeps the order of the remaining entries, which matters because SendPetPlay numbers them
// by that order. An id that is not listed changes nothing.
void ChoosePet::RemoveIntIntMap(const PlayerPetInfo& pet) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__RemoveIntIntMap_PlayerPetInfo_Void__Delegate", this, &pet);
    std::erase_if(equipMsg, [&](const Com::Message::IntIntMapMsg& rec) { return rec.key() == pet.Id; });
}

void ChoosePet::SetOtherInfo(const PlayerArena& other) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetOtherInfo_PlayerArena_Void__Delegate", this, &other);
    // Widened before adding, for the same reason as the player's own total. The opponent's pet
    // power arrives ready-made, so nothing is computed from the pets shown.
    if (OtherCombpt) OtherCombpt->SetText(CombptText(int64_t(other.CombatPower) + other.PetCombatPower));
    SetOtherPets(other.ArenaPetList);
    if (OtherLevelLab) OtherLevelLab->SetText("LV" + std::to_string(other.Level));
    if (OtherHeadIcon) OtherHeadIcon->SetSpriteName(UIUtility::HeadIconName(other.Sex, other.Carrer));
}

void ChoosePet::SetOtherPets(const std::vector<Com::Message::IntIntMapMsg>& petInfos) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetOtherPets_List_Void__Delegate", this, petInfos);
    if (_otherPetItems.size() != kSlots) return;
    for (size_t i = 0; i < _otherPetItems.size(); ++i) {
        const Ref<BoxItem>& slot = _otherPetItems[i];
        if (!slot) continue;
        const bool shown = i < petInfos.size();
        slot->gameObject()->SetActive(shown);
        // The opponent's pets are not in the player's pet data, so a display object is built from
        // the entry's value, the base id.
        if (shown) slot->SetValue(std::make_shared<PlayerPetInfo>(petInfos[i].value()));
    }
    // Unused opponent slots were hidden above, so the grid is laid out again to close the gaps.
    // The player's empty slots stay visible, because they can still be filled.
    if (_otherGrid) _otherGrid->Reposition();
}

void ChoosePet::SetOwnPet(const std::vector<PetPtr>& petList, const std::vector<Com::Message::IntIntMapMsg>& eqpIds) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetOwnPet_List_List_Void__Delegate", this, petList, eqpIds);
    if (!_ownGrid) {
        engine::LogError("arena pet choice: no grid for the eligible pets");
        return;
    }
    Ref<engine::Transform> parent = _ownGrid->transform();
    // Entries are only ever added and then reused: with five children and three pets nothing is
    // cloned and the last two are hidden below. One failed clone ends the loop, since the next
    // would fail on the same template and repeat the error.
    for (int32_t have = parent->childCount(); have < int32_t(petList.size()); ++have)
        if (!UIUtility::InstantiateShown(OwnPetTemp, parent)) {
            engine::LogError("arena pet choice: no eligible-pet template");
            break;
        }
    // Rebuilt from the grid's children on every call, so that reused and newly cloned entries are
    // both in the list, in child order.
    _ownPetInfos.clear();
    for (int32_t i = 0; i < parent->childCount(); ++i)
        if (Ref<OwnPetInfo> e = parent->GetChild(i)->gameObject()->GetComponent<OwnPetInfo>()) _ownPetInfos.push_back(e);
    Ref<ChoosePet> self(this);
    for (size_t i = 0; i < _ownPetInfos.size(); ++i) {
        const Ref<OwnPetInfo>& entry = _ownPetInfos[i];
        const bool shown = i < petList.size() && petList[i];
        entry->gameObject()->SetActive(shown);
        if (!shown) continue;
        entry->SetInfo(petList[i], IsEqp(eqpIds, petList[i]->Id));
        // The entry gets the slots from the third callback and hands one back to the first to
        // empty it or to the second to fill it. Each callback tests self, because an entry may
        // call after the page is gone.
        entry->SetAction(
            [self](Ref<BoxItem> slot) {
                if (self) self->RemoveSelectPet(slot);
            },
            [self](Ref<BoxItem> slot, PetPtr pet) {
                if (self) self->SetBoxItem(slot, std::move(pet));
            },
            [self]() { return self ? self->GetSelfBoxItem() : std::vector<Ref<BoxItem>>{}; });
    }
    // Has to follow the loop, because the layout depends on which entries were just shown or
    // hidden.
    _ownGrid->Reposition();
}

// Compares the pet's own id with the entry's key; the value, a base id, can be shared by several
// pets and would not tell them apart.
bool ChoosePet::IsEqp(const std::vector<Com::Message::IntIntMapMsg>& eqpIds, int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__ChoosePet__IsEqp_List_Int32_Boolean__Delegate", nullptr, eqpIds, id);
    return std::any_of(eqpIds.begin(), eqpIds.end(), [id](const auto& rec) { return rec.key() == id; });
}

// Returns an empty reference when no entry has the id, for instance for a recorded pet that is not
// among the eligible ones. SetDownSelectPet then does nothing.
Ref<OwnPetInfo> ChoosePet::GetOwnPet(int32_t id) const {
    CORV_HOTFIX_HOOK(Ref<OwnPetInfo>, "__ChoosePet__GetOwnPet_Int32_OwnPetInfo__Delegate", this, id);
    for (const Ref<OwnPetInfo>& entry : _ownPetInfos)
        if (entry && entry->Id == id) return entry;
    return {};
}

void ChoosePet::SetDownSelectPet(int32_t id, bool select) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SetDownSelectPet_Int32_Boolean_Void__Delegate", this, id, select);
    if (Ref<OwnPetInfo> entry = GetOwnPet(id)) entry->SetSelect(select);
}

// The list's way to empty a slot. It leaves the entry's selection mark alone, unlike
// OnClickRemoveSelectPet, where the click comes from the slot and the list has to be told.
void ChoosePet::RemoveSelectPet(Ref<BoxItem> slot) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__RemoveSelectPet_BoxItem_Void__Delegate", this, slot);
    SetBoxItem(slot, nullptr);
}

std::vector<Ref<BoxItem>> ChoosePet::GetSelfBoxItem() const {
    CORV_HOTFIX_HOOK(std::vector<Ref<BoxItem>>, "__ChoosePet__GetSelfBoxItem_BoxItem_arr___Delegate", this);
    return _selfPetItems;
}

void ChoosePet::OnClickRemoveSelectPet(Ref<BoxItem> slot) {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__OnClickRemoveSelectPet_BoxItem_Void__Delegate", this, slot);
    if (!slot || !slot->PlayerPet) return;
    // Copied before SetBoxItem, which clears slot->PlayerPet; reading the id afterwards would go
    // through a null pointer.
    const int32_t id = slot->PlayerPet->Id;
    SetBoxItem(slot, nullptr);
    SetDownSelectPet(id, false);
}

// The arena line-up as the arena's play record: (pet, position from 1).
void ChoosePet::SendPetPlay() {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__SendPetPlay_Void__Delegate", this);
    Com::Message::PetPlayMsg play;
    play.set_type(kArenaPetType);
    for (size_t i = 0; i < equipMsg.size(); ++i) {
        // The value changes meaning here: equipMsg pairs a pet with its base id, this record with
        // its position. Pets 11 and 12 go out as (11, 1) and (12, 2).
        Com::Message::IntIntMapMsg* pos = play.add_id();
        pos->set_key(equipMsg[i].key());
        pos->set_value(int32_t(i) + 1);
    }
    const std::vector<int32_t> types{kArenaPetType};
    const std::vector<Com::Message::PetPlayMsg> records{play};
    CServicesJct::SendPetPlay(&types, 2, &records);
}

void ChoosePet::OnClickStarWar() {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__OnClickStarWar_Void__Delegate", this);
    const RoleInfo* role = Role();
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    // The record point is sent only at exactly level 19 and only when the config value is the text
    // "True", matched with its capital letter.
    if (post && post->VALUE == "True" && role && role->level == 19)
        if (PlatformSdkManager* sdk = PlatformSdkManager::Instance())
            sdk->InlandGameRecordPoint(std::to_string(role->playerid), "Level19", "7");
    PvpData& pvp = PvpData::Instance();
    // Keeps a copy of the line-up, so later edits on this page do not alter the pets noted for the
    // fight being started.
    pvp.ChallengingPets = equipMsg;
    static const DefensePetData kNoDefence;
    const DefensePetData& def = pvp.DefensePet ? *pvp.DefensePet : kNoDefence;
    // The message carries the attack and the defence side together, so the stored defence is
    // passed along unchanged, or an empty one when none is stored. The power sent is the pets'
    // alone, without the role's.
    CServicesPvp::SendPvpPetMsg(2, _curChangeCombpt, equipMsg, 0, def.PetCombatPower, def.ArenaPetList);
    SendPetPlay();
    if (Other) {
        // Sent after both line-up messages, so the pets are on their way before the request to
        // enter. The second argument is 2 for a guild fight and 1 otherwise.
        CServicesPvp::SendEnterArena(Other->ArenaRankIdx, pvp.IsGuild ? 2 : 1);
        // Raised only while the player is actually riding, so a player on foot gets no mount
        // change.
        if (role && Riding(*role)) GameEvents::TriggerEvent(eGameEventTypes::MainPlayerChangeMountState);
        pvp.ChallengingIdx = Other->ArenaRankIdx;
    }
    ShowPage(false);
}

// Sends nothing, so unsent choices are dropped: the next showing refills the slots from the stored
// record when there is one.
void ChoosePet::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ChoosePet__OnClickClose_Void__Delegate", this);
    ShowPage(false);
}
