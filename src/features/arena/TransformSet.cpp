/*
 * Fills a screen where the player picks transformations for battle and sends the choice to the
 * server. ShowPad drives a refresh: UpdateItems builds the list from the transformation data,
 * InitCurnTransformItems fills the slots from the stored order, then the head, combat points and
 * tip follow. Clicks change only the slots and the matching "going into battle" marks on the list
 * items, which must agree because the click rules read both. Nothing leaves the screen until
 * OnClickSave collects the ids from the slots.
 */
#include "features/arena/TransformSet.h"

#include <charconv>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/login/HeadControl.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/pvpTransformItem.h"
#include "hotfix/Hook.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

CORV_TYPE(TransformSet, engine::Behaviour, Field("TempTransformItem", &TransformSet::TempTransformItem),
          Field("CurnTransformItems", &TransformSet::CurnTransformItems),
          Field("AllTransformItemParent", &TransformSet::AllTransformItemParent), Field("HeadIcon", &TransformSet::HeadIcon),
          Field("LevelLab", &TransformSet::LevelLab), Field("CombptLab", &TransformSet::CombptLab),
          Field("tipLab", &TransformSet::tipLab), Field("TransformSaveBtnLab", &TransformSet::TransformSaveBtnLab),
          Method("OnClickSave", &TransformSet::OnClickSave), Method("OnClose", &TransformSet::OnClose),
          Method("OnClickClearSelectItem", &TransformSet::OnClickClearSelectItem));

namespace {

// Null when the data object does not exist yet; callers test for this before they look anything
// up.
Pad_TransformData::TransMap* AllTransforms() {
    Pad_TransformData* data = Pad_TransformData::Get();
    return data ? &data->GetAllTransformData() : nullptr;
}

}  // namespace

void TransformSet::Awake() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__Awake_Void__Delegate", this);
    if (TransformSaveBtnLab)
        TransformSaveBtnLab->SetText(common::GameTexts::Language("pvp_3v3", "TransformSaveBtnLab"));
}

// The panel's 3D model effects hide behind the set while it shows.
void TransformSet::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__OnEnable_Void__Delegate", this);
    PostUi<bool>(PadPvpEvents::ShowPvpModelEffect, false);
}
void TransformSet::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__OnDisable_Void__Delegate", this);
    PostUi<bool>(PadPvpEvents::ShowPvpModelEffect, true);
}

// Hiding only switches the object off. Showing reloads from PvpData, so slot changes that were not
// stored there are replaced. InitCurnTransformItems has to run before UpdateCombpt, which sums the
// data the slots hold at that moment.
void TransformSet::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TransformSet__ShowPad_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    UpdateItems();
    InitCurnTransformItems();
    SetHead();
    UpdateCombpt();
    SetTip();
}

// Keeps one list item for each transformation and reuses the items of earlier calls. Items and map
// entries are paired by position, so the list follows the order of the map.
void TransformSet::UpdateItems() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__UpdateItems_Void__Delegate", this);
    Pad_TransformData::TransMap* all = AllTransforms();
    if (!all) return;
    // Only the shortfall is cloned: with 10 items and 12 transformations, two are added. Without a
    // template or a parent the loop ends at once, and the size test in the loop below then stops
    // at the items that exist.
    while (ItemList.size() < all->size() && TempTransformItem && AllTransformItemParent) {
        engine::Ref<engine::GameObject> go = engine::Instantiate(TempTransformItem->gameObject(), AllTransformItemParent, false);
        ItemList.push_back(go->GetComponent<pvpTransformItem>());
    }
    const std::vector<int32_t>& stored = PvpData::Instance().MultiplayerPvpTransformOrder;
    engine::Ref<TransformSet> self(this);
    size_t i = 0;
    for (auto& [id, data] : *all) {
        if (i >= ItemList.size()) break;
        // The index moves on before the null tests, so a skipped entry uses up its item and later
        // pairs stay aligned.
        engine::Ref<pvpTransformItem> item = ItemList[i++];
        if (!item || !data) continue;
        item->gameObject()->SetActive(true);
        item->SetData(data.get());
        item->ActionOnClick = [self](engine::Ref<pvpTransformItem> it) {
            if (self) self->OnClickPvpTransformItem(it);
        };
        const int32_t tid = data->TransformID();
        // Ids of 0 or less stand for no transformation and mark nothing. The mark matters beyond
        // its look: OnClickPvpTransformItem reads it to decide between adding and removing.
        for (int32_t s : stored)
            if (s > 0 && s == tid) item->SetGointoBattleShow(true);
    }
    if (AllTransformItemParent)
        if (engine::Ref<UIGrid> grid = AllTransformItemParent->GetComponent<UIGrid>()) grid->Reposition();
}

// Slot i shows the i-th stored id. Each slot is either filled or cleared, so nothing from an
// earlier showing remains.
void TransformSet::InitCurnTransformItems() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__InitCurnTransformItems_Void__Delegate", this);
    const std::vector<int32_t>& stored = PvpData::Instance().MultiplayerPvpTransformOrder;
    Pad_TransformData::TransMap* all = AllTransforms();
    engine::Ref<TransformSet> self(this);
    for (size_t i = 0; i < CurnTransformItems.size(); ++i) {
        engine::Ref<pvpTransformItem> slot = CurnTransformItems[i];
        if (!slot) continue;
        // A stored order shorter than the row gives 0 for the remaining slots: two stored ids and
        // three slots leave the third empty.
        const int32_t id = i < stored.size() ? stored[i] : 0;
        // The lookup yields a pointer to the map's own unique_ptr, so both the entry and the
        // object inside it are tested before use.
        std::unique_ptr<Pad_TransformData::TransData>* data = id > 0 && all ? all->Find(id) : nullptr;
        if (data && *data) {
            slot->SetSelectData(data->get());
        } else {
            // A stored id without a transformation leaves its slot empty.
            if (id > 0) engine::LogWarning("transformation set: stored id " + std::to_string(id) + " names no transformation");
            slot->ClearData();
        }
        slot->ActionOnClick = [self](engine::Ref<pvpTransformItem> it) {
            if (self) self->SetSelectCurnItem(it);
        };
    }
}

void TransformSet::SetHead() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__SetHead_Void__Delegate", this);
    if (HeadIcon) HeadIcon->SetSelfIcon();
    // Without role data the level label keeps its present text.
    const RoleInfo* role = PlayerManager::characterInfo;
    if (LevelLab && role) LevelLab->SetText(common::StringFormat::Format("LV{0}", std::to_string(role->level)));
}

void TransformSet::SetTip() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__SetTip_Void__Delegate", this);
    if (tipLab) tipLab->SetText(common::GameTexts::Language("Pvp", "TransformSetTip"));
}

// Adds up the filled slots only; with all slots empty the label shows 0. It must run after a
// change to the slots, since no total is kept.
void TransformSet::UpdateCombpt() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__UpdateCombpt_Void__Delegate", this);
    int32_t sum = 0;
    for (const auto& slot : CurnTransformItems)
        if (slot && slot->Data()) sum += slot->Data()->CalculateSkillProperty();
    if (CombptLab)
        CombptLab->SetText(common::StringFormat::Format(common::GameTexts::Language("hero", "fightvalue"), std::to_string(sum)));
}

// Toggles a list item. An unmarked item goes into the first empty slot, and a marked one is taken
// out of the slot that holds its id. The loop ends at the first slot that fits, so one click
// changes at most one slot.
void TransformSet::OnClickPvpTransformItem(engine::Ref<pvpTransformItem> item) {
    CORV_HOTFIX_HOOK(void, "__TransformSet__OnClickPvpTransformItem_pvpTransformItem_Void__Delegate", this, item);
    if (!item) return;
    bool matched = false;
    for (const auto& slot : CurnTransformItems) {
        if (!slot) continue;
        // The mark test keeps an item from being placed twice. With slots 5, empty, 9, a click on
        // the marked item 9 passes over the empty slot and reaches the one that holds 9.
        if (!slot->Data() && !item->IsLock() && !item->IsGointoBattle()) {
            slot->SetSelectData(item->Data());
            item->SetGointoBattleShow(true);
            matched = true;
            break;
        }
        if (slot->Data() && item->Data() && slot->Data()->TransformID() == item->Data()->TransformID() &&
            !item->IsLock() && item->IsGointoBattle()) {
            // Both sides change together: the mark goes off so that the item can be chosen again,
            // and the slot becomes free.
            item->SetGointoBattleShow(false);
            slot->ClearData();
            matched = true;
            break;
        }
    }
    // For an unlocked item that is not marked, no match means no slot was free, hence the message
    // about the maximum. A locked item matches nothing either, but gets no message here.
    if (!matched && !item->IsLock())
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(common::GameTexts::Language("Pvp", "MaxTransformSet"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                    TipType::TYPE_NONE, 0);
    UpdateCombpt();
}

// Finds the tapped slot through the name of its game object, which has to start with the slot's
// index in CurnTransformItems. A slot named "2" selects the third entry.
void TransformSet::SetSelectCurnItem(engine::Ref<pvpTransformItem> slot) {
    CORV_HOTFIX_HOOK(void, "__TransformSet__SetSelectCurnItem_pvpTransformItem_Void__Delegate", this, slot);
    if (!slot) return;
    const std::string& name = slot->gameObject()->name();
    // from_chars leaves the value alone when it finds no number, so a name without leading digits
    // stays at -1 and is turned away by the range test.
    int index = -1;
    std::from_chars(name.data(), name.data() + name.size(), index);
    if (index < 0 || size_t(index) >= CurnTransformItems.size()) return;
    // OnClickClearSelectItem works on this member, so it is set before that call.
    _curnSelectItem = CurnTransformItems[size_t(index)];
    for (const auto& s : CurnTransformItems)
        if (s) {
            s->SetSelect(false);
            s->SetClearShow(false);
        }
    OnClickClearSelectItem();
}

// Empties the selected slot and unmarks its list item. The selection itself stays, so a second
// call finds a slot without data and returns early.
void TransformSet::OnClickClearSelectItem() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__OnClickClearSelectItem_Void__Delegate", this);
    if (!_curnSelectItem || !_curnSelectItem->Data()) return;
    // The id is copied out first because it is needed to find the list item, and ClearData below
    // removes the slot's data.
    const int32_t id = _curnSelectItem->Data()->TransformID();
    for (const auto& item : ItemList)
        if (item && item->Data() && item->Data()->TransformID() == id) {
            item->SetGointoBattleShow(false);
            break;
        }
    _curnSelectItem->ClearData();
    UpdateCombpt();
}

// The list is rebuilt from the slots on each save. Empty slots are left out, so slots 5, empty, 9
// send {5, 9}.
void TransformSet::OnClickSave() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__OnClickSave_Void__Delegate", this);
    order.clear();
    for (const auto& slot : CurnTransformItems)
        if (slot && slot->Data()) order.push_back(slot->Data()->TransformID());
    CservicesDailyActivity::SendSaveRyjjBianShenOrder(order);
}

void TransformSet::OnClose() {
    CORV_HOTFIX_HOOK(void, "__TransformSet__OnClose_Void__Delegate", this);
    ShowPad(false);
}
