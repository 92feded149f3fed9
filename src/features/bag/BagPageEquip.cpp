// The bag page's worn-equipment column: one cell per equipment slot around the role model, the
// tail, wing, glove and partner slots fed by their growth systems, and the tail's activation.
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_tail.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagPage.h"
#include "features/bag/Pad_Bag.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/glove/Pad_GloveData.h"
#include "features/partner/NewPartnerData.h"
#include "features/role/RoleInfo.h"
#include "features/tail/CServicesTail.h"
#include "features/tail/Pad_TailData.h"
#include "features/wing/Pad_WingData.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/GUIManager.h"
#include "ui/GuiModelBag.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipBase.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {

constexpr const char* kSlotAtlas = "Common_Atlas";

// The background sprite follows the equipment index that EquipConst maps the slot to, not the slot
// number itself, so the "pos_" sprites and the "noEquip_" texts in SetSlotTipAction share one
// numbering.
std::string SlotBg(int32_t slot) { return "pos_" + std::to_string(EquipConst::GetEquipByIndex(slot)); }

// A cell counts as filled only when it holds an item and that item has its config row; callers
// read the item straight after this test without checking for null again.
bool HasRow(const GuiBagItem& cell) { return cell.bagItem() && cell.bagItem()->ItemConfig; }

// With no tooltip manager the message is dropped silently.
void MidMessage(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, UIToolTipManager::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// The role level at which the tail opens; negative: always open.
bool TailOpenFor(const RoleInfo* role, int32_t* constant) {
    *constant = LoadConfigManager::GetCommonConstant("1819");
    // The constant is handed out even when the tail is closed, because OnClickTail puts it into
    // its message. With a constant of 30, level 29 is closed and level 30 open; without a role the
    // tail counts as closed unless the constant is negative.
    return *constant < 0 || (role && int32_t(role->level) >= *constant);
}

// Empty pieces are kept: "a;b;" gives "a", "b" and an empty third piece. OpenTailPanel relies on
// its own check of the piece count to discard such leftovers.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (size_t at; (at = s.find(sep, start)) != std::string::npos; start = at + 1) out.push_back(s.substr(start, at - start));
    out.push_back(s.substr(start));
    return out;
}

}  // namespace

// Numbers the cells from the template's layout, so slot numbers depend on child order. With 5
// cells on the left, 2 at the bottom and 3 on the right, the left gets 1 to 5, the bottom 6 and 7,
// and the right side runs from its last child, 8, up to its first, 10. The fixed numbers such as
// kTailSlot must match this count.
void BagPage::InitEquipSlots() {
    CORV_HOTFIX_HOOK(void, "__BagPage__InitEquipSlots_Void__Delegate", this);
    _equipBagitems.clear();
    int32_t slot = 1;
    auto collect = [&](const engine::Ref<engine::Transform>& parent, bool reverse) {
        if (!parent) return;
        const int n = parent->childCount();
        for (int k = 0; k < n; ++k) {
            engine::Ref<engine::Transform> child = parent->GetChild(reverse ? n - 1 - k : k);
            // An inactive child, or one without a GuiBagItem, uses up no number, so hiding a cell
            // in the template shifts every slot collected after it.
            if (!child->gameObject()->activeSelf()) continue;
            if (auto cell = child->gameObject()->GetComponent<GuiBagItem>()) _equipBagitems[slot++] = cell;
        }
    };
    collect(LeftEquipParent, false);
    collect(BottomEquipParent, false);
    collect(RightEquipParent, true);
    engine::Ref<BagPage> self(this);
    for (auto& [n, cell] : _equipBagitems) {
        if (!cell) continue;
        // The tail slot has its own tap, because an empty tail leads to activation or a level
        // message instead of the empty-slot dialog.
        if (n == kTailSlot)
            cell->SetOnClickAction([self](GuiBagItem& g) { if (self) self->OnClickTail(&g); }, true);
        else
            SetSlotTipAction(*cell, n);
    }
}

// Binds one tap that serves both states: what the cell holds is looked up when it is tapped, not
// when the action is set. Only the text key is fixed here, from the slot, so the action must be
// bound with the cell's own slot number.
void BagPage::SetSlotTipAction(GuiBagItem& cell, int32_t slot) {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetSlotTipAction_GuiBagItem_Int32_Void__Delegate", this, &cell, slot);
    const std::string key = "noEquip_" + std::to_string(EquipConst::GetEquipByIndex(slot));
    cell.SetOnClickAction(
        [key](GuiBagItem& g) {
            UIToolTipManager* tips = UIToolTipManager::Instance();
            if (!tips) return;
            if (HasRow(g)) {
                tips->ShowPad(true, g.bagItem(), true);
                return;
            }
            // Confirming only closes the tip; there is no cancel action.
            tips->ShowDialogTip(common::GameTexts::Language("bagpage", key), [] {
                if (UIToolTipManager* t = UIToolTipManager::Instance()) t->SetToolTipsHide();
            }, nullptr, false, false);
        },
        true);
}

// Needs the map built by InitEquipSlots; before that there are no cells and nothing is painted.
void BagPage::SetEquipmentBg() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetEquipmentBg_Void__Delegate", this);
    for (auto& [slot, cell] : _equipBagitems)
        if (cell) cell->SetBg(SlotBg(slot), kSlotAtlas);
}

// Walks the worn items, not the slots, so a slot whose item is gone is not emptied here;
// OnRemoveEquipment does that. Tail, wing and glove have their own update methods, while the
// partner slot is filled at the end.
void BagPage::SetEquipment() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetEquipment_Void__Delegate", this);
    const auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip");
    for (const auto& [id, item] : BagPacks::Instance().EquipmentPackIndexs) {
        if (!item) continue;
        // The item's index is a server position and has to be translated to a slot number before
        // the lookup. An item whose position has no cell is skipped.
        auto it = _equipBagitems.find(EquipConst::GetEquipPosBySvrPos(item->ItemIndex));
        if (it == _equipBagitems.end() || !it->second) continue;
        GuiBagItem& cell = *it->second;
        cell.SetBagItemValue(item);
        item->posType = PositionType::Body;
        cell.SetBnd(false, false);
        // Cleared first so that the cell can't keep the level of the item it showed before; the
        // forge level is written only when it is not 0.
        cell.SetEquipStrongerLevel(0);
        if (forge && item->ItemConfig) {
            const auto pos = forge->GetPosInfo(EquipConst::GetEquipSvrPosBySubType(item->ItemConfig->SUB_TYPE));
            if (pos.stronglevel() != 0) cell.SetEquipStrongerLevel(pos.stronglevel());
        }
    }
    // The partner is no entry of the equipment pack. Without partner data the id is 0, which
    // SetSpecialEquip treats as an empty slot.
    const auto* partner = PadDataManager::Get<NewPartnerData>("PartnerDataTemp");
    SetSpecialEquip(partner ? partner->UsePartnerId : 0, kPartnerSlot);
}

// Shared by the tail, glove and wing updates, which hand over a bare item id instead of a pack
// item. Any id below 1 means that nothing is worn and empties the cell, so callers pass 0 when
// their data is absent.
void BagPage::ShowSlotItem(int32_t slot, int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__BagPage__ShowSlotItem_Int32_Int32_Void__Delegate", this, slot, itemId);
    auto it = _equipBagitems.find(slot);
    if (it == _equipBagitems.end() || !it->second) return;
    GuiBagItem& cell = *it->second;
    if (itemId < 1) {
        cell.ResetBagItem(true);
        return;
    }
    cell.SetValue(itemId, BagItemType::Generic, 1, false);
    cell.SetBnd(false, false);
    cell.SetSpecialNum("", false, true, false);
}

// Acts on the partner slot alone; any other position is ignored. An id below 1 resets the cell,
// then paints the slot background and binds the tap again.
void BagPage::SetSpecialEquip(int32_t tpid, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetSpecialEquip_Int32_Int32_Void__Delegate", this, tpid, pos);
    if (pos != kPartnerSlot) return;
    auto it = _equipBagitems.find(pos);
    if (it == _equipBagitems.end() || !it->second) return;
    GuiBagItem& cell = *it->second;
    if (tpid < 1) {
        cell.ResetBagItem(false);
        cell.SetBg(SlotBg(pos), kSlotAtlas);
        SetSlotTipAction(cell, pos);
        return;
    }
    cell.SetValue(tpid, BagItemType::Generic, 1, false);
    cell.SetSpecialNum("", false, true, false);
    cell.SetBnd(false, false);
}

// The position is the server's and is translated to a slot first. The bag grid is refreshed even
// when no cell matches or the item is null, since the bag's contents may have changed all the
// same.
void BagPage::OnPutOnEquipment(const BagItemPtr& eqp, int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnPutOnEquipment_BagItem_Int32_Void__Delegate", this, eqp, pos);
    if (auto it = _equipBagitems.find(EquipConst::GetEquipPosBySvrPos(pos)); eqp && it != _equipBagitems.end() && it->second) {
        GuiBagItem& cell = *it->second;
        cell.SetBagItemValue(eqp);
        UIToolTipBase::SetEquipBagItemStrongLevel(&cell, eqp, true);
        cell.SetBnd(false, false);
    }
    SetBagItems();
}

void BagPage::OnRemoveEquipment(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnRemoveEquipment_Int32_Void__Delegate", this, id);
    // Zero can stand for "not found" because InitEquipSlots numbers slots from 1. The match is on
    // the pack id of the single item, not on its item type.
    int32_t found = 0;
    for (auto& [slot, cell] : _equipBagitems)
        if (cell && HasRow(*cell) && cell->bagItem()->PlayerBackpackID == id) found = slot;
    if (found != 0) {
        GuiBagItem& cell = *_equipBagitems[found];
        cell.ResetBagItem(false);
        cell.SetBg(SlotBg(found), kSlotAtlas);
        // The reset cell gets its tap bound again, and the tail must get its own: the common tip
        // action would leave the player no way to the activation panel from this slot.
        if (found == kTailSlot) {
            engine::Ref<BagPage> self(this);
            cell.SetOnClickAction([self](GuiBagItem& g) { if (self) self->OnClickTail(&g); }, true);
        } else {
            SetSlotTipAction(cell, found);
        }
    }
    SetBagItems();
}

// Compares item type ids, so any worn copy counts, whatever its pack id.
bool BagPage::HasOwnEquip(int32_t itemId) {
    CORV_HOTFIX_HOOK(bool, "__BagPage__HasOwnEquip_Int32_Boolean__Delegate", nullptr, itemId);
    for (const auto& [id, item] : BagPacks::Instance().EquipmentPackIndexs)
        if (item && item->ItemId == itemId) return true;
    return false;
}

void BagPage::UpdateTailItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__UpdateTailItem_Void__Delegate", this);
    const auto* tail = PadDataManager::Get<Pad_TailData>("TailData");
    // The level is tested before the row is fetched: below level 1, or with no row, the id passed
    // on is 0 and the slot is shown empty.
    const T_base_tail* row = tail && tail->TailLevel() >= 1 ? tail->GetTailUplvlData() : nullptr;
    ShowSlotItem(kTailSlot, row ? int32_t(row->TAIL_ITEMID) : 0);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The mask is on only while a role exists and is on a cross server. It is worked out just
    // here, so it changes only when this method runs.
    if (TailMask) TailMask->SetActive(role && role->IsInCrossServer());
}

void BagPage::UpdateGloveItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__UpdateGloveItem_Void__Delegate", this);
    const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData");
    ShowSlotItem(kGloveSlot, glove ? glove->GetBagShowID() : 0);
}

void BagPage::UpdateWingItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__UpdateWingItem_Void__Delegate", this);
    const auto* wing = PadDataManager::Get<Pad_WingData>("WingData");
    ShowSlotItem(kWingSlot, wing ? wing->GetBagShowID() : 0);
}

// A tap ends in one of three ways: the required level as a message while the tail is closed, the
// tail screen once its level is not 0, or the activation panel while it is still 0.
void BagPage::OnClickTail(GuiBagItem* gbi) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickTail_GuiBagItem_Void__Delegate", this, gbi);
    int32_t constant = 0;
    if (!TailOpenFor(PlayerManager::characterInfo, &constant)) {
        std::string text = common::GameTexts::Language("textmsg", "text37");
        // Only the first "{0}" is filled in; a text without it is shown unchanged.
        if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(constant));
        MidMessage(text);
        return;
    }
    const auto* tail = PadDataManager::Get<Pad_TailData>("TailData");
    if (tail && tail->TailLevel() != 0) {
        // The main screen's tail action; without a main screen, the same: its click sound, then
        // the tail panel's link.
        GUIManager* ui = GUIManager::Instance();
        PadBase* main = ui ? ui->MainGUIPanel() : nullptr;
        if (main && main->CallMethod("OnClickTail")) return;
        if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("onbuttonclick");
        if (PadHost::Linkfun) PadHost::Linkfun("openui_tail", PadConst::OpenUiType::OPENTYPE_DEFAULT);
        return;
    }
    OpenTailPanel();
    // The activation panel covers the model: its equipment effect hides until the panel closes.
    GUIManager* ui = GUIManager::Instance();
    if (auto* bag = ui ? dynamic_cast<Pad_Bag*>(ui->pad_Bag.get()) : nullptr; bag && bag->modelbag)
        bag->modelbag->ShowLoadEquipParticle(false);
}

// Reads the cost as "id,count" pairs split by semicolons. For "501,10;502,3" the first two cells
// show those items and a third cell is hidden. The loop runs over the cells, so pairs beyond the
// last cell are not shown.
void BagPage::OpenTailPanel() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OpenTailPanel_Void__Delegate", this);
    const auto* tail = PadDataManager::Get<Pad_TailData>("TailData");
    const T_base_tail* row = tail ? tail->GetActiveTailData() : nullptr;
    if (!row) return;
    if (TailActivePanel) TailActivePanel->SetActive(true);
    const std::vector<std::string> entries = Split(row->ITEM_COST, ';');
    const BagPacks& packs = BagPacks::Instance();
    for (size_t j = 0; j < TailActiveCost.size(); ++j) {
        GuiBagItem* cell = TailActiveCost[j].get();
        if (!cell) continue;
        const std::vector<std::string> parts = j < entries.size() ? Split(entries[j], ',') : std::vector<std::string>{};
        int32_t itemId = 0;
        int64_t need = 0;
        bool ok = parts.size() == 2;
        if (ok) {
            // Both conversions throw on text that is no number or is out of range; the catch turns
            // that into a hidden cell, so one bad entry does not stop the others from being drawn.
            try {
                itemId = std::stoi(parts[0]);
                need = std::stoll(parts[1]);
            } catch (const std::exception&) {
                ok = false;
            }
        }
        if (!ok) {
            cell->gameObject()->SetActive(false);
            continue;
        }
        // Needed because an earlier opening with fewer valid costs may have hidden this cell.
        cell->gameObject()->SetActive(true);
        cell->SetValue(itemId, BagItemType::Generic, 1, false);
        cell->SetSpecialNum("", false, true, false);
        cell->SetDownName(common::GameTexts::Language("ItemName", std::to_string(itemId)), "", true);
        const int64_t have = packs.GetItemCount(itemId);
        // Holding exactly the needed count is enough: 10 of 10 takes Font_C7, 9 of 10 takes
        // Font_C17.
        const std::string_view color = have < need ? UIConst::Font_C17 : UIConst::Font_C7;
        cell->SetHaveNum(std::string(color) + UIUtility::GetSuitBagItemNum(have) + "/" + UIUtility::GetSuitBagItemNum(need), true);
    }
}

// Sends the request with 1, and only from the dialog's confirm; cancelling sends nothing and
// leaves the panel open. Without a tooltip manager there is no dialog and so no request.
void BagPage::OnClickActiveLeftBtn() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickActiveLeftBtn_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    engine::Ref<BagPage> self(this);
    tips->ShowDialogTip(common::GameTexts::Language("tail", "activetip"), [self] {
        CServicesTail::SendTailUpgrade(1);
        if (self && self->TailActivePanel) self->TailActivePanel->SetActive(false);
    }, [] {}, false, true);
}

void BagPage::OnClickActiveRightBtn() {
    // Sends the request with 0 at once, with no dialog. The panel closes without waiting for the
    // answer.
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickActiveRightBtn_Void__Delegate", this);
    CServicesTail::SendTailUpgrade(0);
    if (TailActivePanel) TailActivePanel->SetActive(false);
}

void BagPage::OnClickTailMask() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickTailMask_Void__Delegate", this);
    MidMessage(common::GameTexts::Language("textmsg", "text57"));
}
