/*
 * Draws one pet card and lets a click put that pet into, or take it out of, the queue kept for an
 * instance type. SetInfo stores the pet and the type, which IsUsing, UpdateStatus and the click
 * all read, so it has to run first. A click on a display-only kind instead opens the tip of its
 * item and chains a refresh to the bag's purchase callback. Queues live in CopyMapData, shared by
 * all cards, and Father is told about changes. The mask follows the queue only when UpdateStatus
 * is called.
 */
#include "features/pet/TempFightPet.h"

#include <algorithm>
#include <memory>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "features/pet/ToolPetHelp.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UITexture.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using F = TempFightPet;
CORV_TYPE(TempFightPet, engine::Behaviour, Field("GranderFather", &F::GranderFather), Field("Father", &F::Father),
          Field("Lvl", &F::Lvl), Field("Icon", &F::Icon), Field("Qual", &F::Qual), Field("Animation", &F::Animation),
          Field("Stars", &F::Stars), Field("StarGrid", &F::StarGrid), Field("FightValue", &F::FightValue),
          Field("Mask", &F::Mask), Field("Recommond", &F::Recommond), engine::Method("OnClickThis", &F::OnClickThis));

namespace {
// Alive while a helper-pet refresh waits in the bag's purchase answer (the answer is one-shot:
// once it ran or was replaced, the next click registers again).
std::weak_ptr<int> g_refreshWaiting;

// Skips a tip that is inactive or disabled. The cast is needed because UpdatePet is called on
// ToolPetHelp, and a tip of another type is ignored.
void RefreshOpenTip() {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->PetHelpTip) return;
    if (!tips->PetHelpTip->gameObject()->activeInHierarchy() || !tips->PetHelpTip->enabled()) return;
    if (auto* help = dynamic_cast<ToolPetHelp*>(tips->PetHelpTip.get())) help->UpdatePet();
}
}  // namespace

void TempFightPet::Awake() {
    CORV_HOTFIX_HOOK(void, "__TempFightPet__Awake_Void__Delegate", this);
    engine::Ref<TempFightPet> self(this);
    // The listener holds a reference that is tested at click time, so a click after the card is
    // gone does nothing.
    UIEventListener::Get(gameObject())->onClick = [self](engine::Ref<engine::GameObject>) {
        if (self) self->OnClickThis();
    };
    if (GranderFather && Recommond) GranderFather->LoadTextrue(kRecommendTexture, Recommond, true);
}

void TempFightPet::SetInfo(PlayerPetPtr pet, int32_t type, bool recommended) {
    CORV_HOTFIX_HOOK(void, "__TempFightPet__SetInfo_PlayerPetInfo_Int32_Boolean_Void__Delegate", this, pet, type,
                     recommended);
    // Stored even for a null pet: Config is then empty, so clicks do nothing and IsUsing is false.
    // Apart from the grey state, the visuals of the previous pet remain.
    Config = pet;
    _type2 = type;
    SetGrey(false);
    if (!pet) return;
    if (Lvl) Lvl->SetText(std::to_string(pet->Level));
    if (Icon) {
        if (GUIManager* gui = GUIManager::Instance()) Icon->SetAtlas(gui->GetPreloadedAtlas("AllIcon_Atlas"));
        Icon->SetSpriteName(pet->GetPetIcon());
    }
    SetStars(pet->StarLevel);
    if (pet->fake) {
        const PetData* data = PetData::Get();
        // The first text is for a kind that is not owned, or for which GetOwnRestPetInfo finds a
        // pet for this type. The second is left for a kind that is owned but yields none there.
        const bool freeOrNone =
            !data || !data->GetOwnPetInfo(pet->PetBaseId) || data->GetOwnRestPetInfo(pet->PetBaseId, type);
        if (FightValue) FightValue->SetText(common::GameTexts::Language("bagtitle", freeOrNone ? "gotoget" : "gotoget2"));
    } else {
        _combpt = pet->GetCompt();
        if (FightValue)
            FightValue->SetText(common::StringFormat::Format(common::GameTexts::Language("hero", "fightvalue"), _combpt));
    }
    if (Qual) Qual->SetSpriteName(UIUtility::GetItemQualBgColorName(pet->GetPetQual()));
    if (Recommond) Recommond->gameObject()->SetActive(recommended);
    if (Animation) Animation->gameObject()->SetActive(recommended);
}

void TempFightPet::SetGrey(bool grey) {
    CORV_HOTFIX_HOOK(void, "__TempFightPet__SetGrey_Boolean_Void__Delegate", this, grey);
    if (Icon) ExtensionMethods::SetGray(engine::Ref<UIWidget>(Icon), grey);
    if (Qual) ExtensionMethods::SetGray(engine::Ref<UIWidget>(Qual), grey);
}

// Shows the first n entries: 3 lights indexes 0 to 2, and an n above the list size lights them
// all. The grid is laid out again once the active set is final.
void TempFightPet::SetStars(int32_t n) {
    CORV_HOTFIX_HOOK(void, "__TempFightPet__SetStars_Int32_Void__Delegate", this, n);
    for (size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i]) Stars[i]->SetActive(int32_t(i) < n);
    if (StarGrid) StarGrid->Reposition();
}

// Looks for the pet's server id in the queue of the stored type; without a pet or a queue the
// answer is false.
bool TempFightPet::IsUsing() const {
    CORV_HOTFIX_HOOK(bool, "__TempFightPet__IsUsing_Boolean__Delegate", this);
    if (!Config) return false;
    const std::vector<int32_t>* queue = CopyMapData::Instance().EquipPetDic.Find(_type2);
    return queue && std::find(queue->begin(), queue->end(), Config->Id) != queue->end();
}

void TempFightPet::UpdateStatus() {
    CORV_HOTFIX_HOOK(void, "__TempFightPet__UpdateStatus_Void__Delegate", this);
    if (Mask) Mask->SetActive(IsUsing());
}

// Scans the item table for a pet item whose effect value is the base id. If several match, the
// first in the container's order wins. The row still belongs to the table.
const T_base_item* TempFightPet::GetItem(int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_item*, "__TempFightPet__GetItem_Int32_T_base_item__Delegate", nullptr, baseId);
    const auto* items = LoadConfigManager::ItemContainer;
    if (!items) return nullptr;
    for (const auto& [key, row] : items->dict)
        if (row && row->TYPE == kPetItemType && row->EFFECT_VALUE == baseId) return row;
    return nullptr;
}

// The item id is not used, so any purchase answer refreshes the open tip.
void TempFightPet::UpdatePet(int32_t v) {
    CORV_HOTFIX_HOOK(void, "__TempFightPet__UpdatePet_Int32_Void__Delegate", this, v);
    RefreshOpenTip();
}

void TempFightPet::OnClickThis() {
    CORV_HOTFIX_HOOK(void, "__TempFightPet__OnClickThis_Void__Delegate", this);
    if (!Config) return;
    // A known kind without server id or player id marks a display-only record, which has no id
    // that could be queued.
    if (Config->PetBaseId > 0 && Config->Id == 0 && Config->PlayerId == 0) {
        const T_base_item* row = GetItem(Config->PetBaseId);
        if (!row) return;
        _bagitem = BagItem::Create(BagItemType::Generic, row->ITEM_ID);
        if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTip(_bagitem, true);
        // The refresh is chained once to whatever answer waits: every further click before
        // the purchase would refresh the tip once more for one purchase.
        if (g_refreshWaiting.expired()) {
            // After this block only the callback keeps the token alive. Once the bag drops or
            // replaces that callback, the weak pointer expires and the next click can register
            // again.
            auto waiting = std::make_shared<int>(0);
            g_refreshWaiting = waiting;
            BagPacks& bag = BagPacks::Instance();
            engine::Ref<TempFightPet> self(this);
            // The earlier callback is moved into the new one before the assignment, so it still
            // gets the item id, and gets it first.
            bag._buy_callback = [before = std::move(bag._buy_callback), self, waiting](int32_t itemId) {
                (void)waiting;  // held, not read: its life marks the waiting refresh
                if (before) before(itemId);
                // The card may be gone by the time the purchase is answered; the open tip is
                // refreshed either way.
                if (self)
                    self->UpdatePet(itemId);
                else
                    RefreshOpenTip();
            };
        }
        return;
    }
    CopyMapData& copy = CopyMapData::Instance();
    bool changed = false;
    if (std::vector<int32_t>* queue = copy.EquipPetDic.Find(_type2)) {
        auto it = std::find(queue->begin(), queue->end(), Config->Id);
        if (it != queue->end()) {
            // A second click on a queued pet takes it out again, and this needs neither Father nor
            // a free place.
            queue->erase(it);
            changed = true;
        } else if (Father && int32_t(queue->size()) < Father->OpenCnt) {
            // With OpenCnt 3 and two pets queued, the third is accepted; a fourth leaves the queue
            // and changed as they were.
            queue->push_back(Config->Id);
            changed = true;
        }
    } else {
        // No queue exists for this type yet, so one is created with this pet as its first entry.
        copy.EquipPetDic.GetOrAdd(_type2).push_back(Config->Id);
        changed = true;
    }
    // MarkChanged follows real changes only, while the queue display below is refreshed on every
    // click that gets this far, including one refused by a full queue.
    if (changed && Father) Father->MarkChanged(_type2);
    if (Father) Father->UpdatePetQueue(copy.GetShowPet(_type2));
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
