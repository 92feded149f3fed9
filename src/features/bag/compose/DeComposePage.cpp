/*
 * Lists the bag items that can be taken apart and sends the requests to do so. Showing or
 * refreshing the page fills the cells, then selects the first usable one; a click on a cell takes
 * the same path through SetDecomposeItem and SelectItem, which pass the row on to the shared
 * ComposeTarget. The buttons sit on that target and come back as OnClickDeComposeOne and
 * OnClickDeComposeAll. Both ask for confirmation when CheckBetterEquip finds equipment that the
 * player might rather wear.
 */
#include "features/bag/compose/DeComposePage.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_decompose.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/compose/ComposeCells.h"
#include "features/bag/compose/ComposeTarget.h"
#include "features/equip/CServicesBlackSmith.h"
#include "protocol/proto/map_records.pb.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;

CORV_TYPE(DeComposePage, PageBase, Field("templateBagitem", &DeComposePage::templateBagitem),
          Field("RightGrid", &DeComposePage::RightGrid), Field("Target", &DeComposePage::Target),
          Field("RightTitle", &DeComposePage::RightTitle), Field("HelpTip", &DeComposePage::HelpTip),
          Field("SelectObj", &DeComposePage::SelectObj));

namespace {

// Number of cells asked for at set-up, before the bag content is known. SetItem asks again with
// the real item count.
constexpr size_t kCells = 61;
constexpr int32_t kEquipType = 6000;
constexpr const char* kEmptyFrame = "特殊物品框";

std::string Text(std::string_view key) { return common::GameTexts::Language("PadCompose", key); }

void Refuse(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Only the confirm button has an action. The null second callback means that declining sends
// nothing.
void Ask(std::function<void()> sure) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Text("DeCmposeBetterEquip"), std::move(sure), nullptr);
}

}  // namespace

// The target is initialised here because this page may be the first to use it; its own flag makes
// a repeated call harmless.
void DeComposePage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    if (Target) Target->Init();
    compose_ui::GrowCells(deComposeItems, templateBagitem, RightGrid, kCells);
}

void DeComposePage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__InitLanguage_Void__Delegate", this);
    if (RightTitle) RightTitle->SetText(Text("DeCmposeList"));
    if (HelpTip) HelpTip->SetText("[E74444]" + Text("DeCmposeHelpTip"));
}

void DeComposePage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__InitUiEvents_Void__Delegate", this);
    // The cells' clicks are set when they are filled.
}

// Hiding stops after the base class, which leaves the shared target alone. Showing sets the
// captions again, since the target may still carry those of the compose tab.
void DeComposePage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // The one-time set-up has to run before the lines below, which write to the target and the
    // cells.
    if (first) {
        first = false;
        InitPage();
    }
    if (Target) {
        Target->ChangeType();
        Target->SetInfo();
    }
    // The order matters: SelectDefault searches the cells that SetItem has just filled.
    SetItem();
    SelectDefault();
}

// Like showing the page, but without ChangeType, because the tab and so the captions are
// unchanged. The selection returns to the first usable item.
void DeComposePage::Refresh() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__Refresh_Void__Delegate", this);
    if (Target) Target->SetInfo();
    SetItem();
    SelectDefault();
}

// Fills one cell per item in the order of the map. Surplus cells are emptied but not hidden, so
// the grid keeps its frames.
void DeComposePage::SetItem() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__SetItem_Void__Delegate", this);
    ComposeData* data = ComposeData::Instance();
    if (!data) return;
    const ComposeData::BagItemMap& items = data->GetDecommposeItem();
    compose_ui::GrowCells(deComposeItems, templateBagitem, RightGrid, items.size());
    // With 61 cells and 4 items, cells 4 to 60 are emptied here and cells 0 to 3 are filled below.
    // Without this step, items already taken apart would stay on view.
    for (size_t i = items.size(); i < deComposeItems.size(); ++i) {
        if (!deComposeItems[i]) continue;
        deComposeItems[i]->SetValue(GuiBagItem::Value(), false);
        deComposeItems[i]->SetIcon(kEmptyFrame, "");
    }
    size_t i = 0;
    for (const auto& [id, item] : items) {
        // Guards the index in case there are still fewer cells than items after growing.
        if (i >= deComposeItems.size()) break;
        if (const engine::Ref<GuiBagItem>& cell = deComposeItems[i++]) {
            cell->gameObject()->SetActive(true);
            cell->SetValue(GuiBagItem::Value(item), false);
            // The callback outlives this call, so it holds a Ref to the page and tests it when the
            // click comes.
            engine::Ref<DeComposePage> self(this);
            cell->SetOnClickAction([self](GuiBagItem& c) {
                if (self) self->SetDecomposeItem(&c);
            }, true);
        }
    }
    if (RightGrid) RightGrid->Reposition();
}

// Hides the marker first, so that it does not stay on an old cell when nothing can be selected;
// SetDecomposeItem shows it again on success.
void DeComposePage::SelectDefault() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__SelectDefault_Void__Delegate", this);
    if (SelectObj) SelectObj->SetActive(false);
    for (const auto& cell : deComposeItems) {
        if (!cell) continue;
        const BagItemPtr& item = cell->bagItem();
        // Emptied cells and items without a config row are passed over.
        if (item && item->ItemId > 0 && item->ItemConfig) {
            SetDecomposeItem(cell.get());
            return;
        }
    }
    // No usable item: the null row clears the target and makes the single decompose button refuse.
    SelectItem(nullptr);
}

// Shared by cell clicks and the default selection. It moves the marker, notes which bag entry is
// meant and looks up its decompose row.
void DeComposePage::SetDecomposeItem(GuiBagItem* bagitem) {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__SetDecomposeItem_GuiBagItem_Void__Delegate", this, bagitem);
    if (!bagitem || !bagitem->bagItem()) return;
    if (SelectObj) {
        SelectObj->SetActive(true);
        UIUtility::SetSelectPos(bagitem->transform(), SelectObj);
    }
    const BagItemPtr& item = bagitem->bagItem();
    // The request needs the id of this bag entry, not just the item id, since several entries can
    // hold the same item.
    playerBackpackID = item->PlayerBackpackID;
    const auto* table = LoadConfigManager::DeComposeContainer;
    if (const T_base_decompose* row = table ? table->GetDecomposeItem(item->ItemId) : nullptr) SelectItem(row);
}

// Records the row, shows it, then works out whether it can be taken apart. The count and errTxt
// are worked out now and used later by the button.
void DeComposePage::SelectItem(const T_base_decompose* composeData) {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__SelectItem_T_base_decompose_Void__Delegate", this, composeData);
    selectDeCompose = composeData;
    if (Target) Target->SelectDecomposeItem(composeData);
    // canComposeNum keeps its older value here, which is why OnClickDeComposeOne also tests the
    // row for null.
    if (!composeData) return;
    if (const ComposeData* data = ComposeData::Instance()) canComposeNum = data->GetCanDeComposeNum(*composeData, errTxt);
}

void DeComposePage::Send(const ComposeData::DecomposeRequest& request) {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__Send_List_Void__Delegate", this, request);
    CServicesBlackSmith::SendBlacksmithCompose(request);
}

// Sends one pair of bag entry id and decompose id, after a question if the item is worth wearing.
// It relies on the count from the last SelectItem and does not compute it again.
void DeComposePage::OnClickDeComposeOne() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__OnClickDeComposeOne_Void__Delegate", this);
    if (canComposeNum <= 0 || !selectDeCompose) {
        Refuse(errTxt);
        return;
    }
    // The list is a member, so the former request must be cleared or its pair would be sent again.
    deComposeDic.clear();
    deComposeDic.emplace_back(playerBackpackID, selectDeCompose->DECOMPOSE_ID);
    if (CheckBetterEquip(playerBackpackID)) {
        // The page's request at the moment of confirming.
        engine::Ref<DeComposePage> self(this);
        Ask([self] {
            if (self) self->Send(self->deComposeDic);
        });
    } else {
        Send(deComposeDic);
    }
}

// Gathers everything that can be taken apart at the moment of the click, regardless of the
// selected cell. A missing ComposeData gives an empty list and is refused like one.
void DeComposePage::OnClickDeComposeAll() {
    CORV_HOTFIX_HOOK(void, "__DeComposePage__OnClickDeComposeAll_Void__Delegate", this);
    ComposeData* data = ComposeData::Instance();
    ComposeData::DecomposeRequest all = data ? data->GetAllCanDeComposeItemDic() : ComposeData::DecomposeRequest{};
    if (all.empty()) {
        Refuse(errTxt);
        return;
    }
    // One question covers the whole list. The callback takes a copy, because the local list is
    // gone when the player confirms; so exactly the items gathered at the click are sent.
    if (CheckShowTip(all))
        Ask([all] { CServicesBlackSmith::SendBlacksmithCompose(all); });
    else
        Send(all);
}

// Tells whether the bag entry is suitable equipment at least as good as what is worn in its place.
// An unknown id, other item types and unsuitable equipment give false and so raise no question.
bool DeComposePage::CheckBetterEquip(int32_t id) {
    CORV_HOTFIX_HOOK(bool, "__DeComposePage__CheckBetterEquip_Int32_Boolean__Delegate", this, id);
    const BagPacks& bag = BagPacks::Instance();
    const BagItemPtr* found = bag.BagItemPackIndexs.Find(id);
    if (!found || !*found) return false;
    const BagItemPtr& item = *found;
    if (!item->ItemConfig || item->ItemConfig->TYPE != kEquipType) return false;
    if (!GuiBagItem::IsSuitable(item.get())) return false;
    // Skips worn pieces of another SUB_TYPE; the first one that matches decides.
    for (const auto& [key, worn] : bag.EquipmentPackIndexs) {
        if (!worn || !worn->ItemConfig || worn->ItemConfig->SUB_TYPE != item->ItemConfig->SUB_TYPE) continue;
        // Equal scores count as better: against a worn score of 100, an item with 100 or 120 asks
        // for confirmation and one with 80 does not.
        return item->GetBaseEquipScore() >= worn->GetBaseEquipScore();
    }
    return true;  // the slot is empty
}

// The first of each pair is the bag entry id that CheckBetterEquip expects. The search stops at
// the first hit, and an empty list gives false.
bool DeComposePage::CheckShowTip(const ComposeData::DecomposeRequest& item) {
    CORV_HOTFIX_HOOK(bool, "__DeComposePage__CheckShowTip_Dictionary_Boolean__Delegate", this, item);
    return std::any_of(item.begin(), item.end(), [this](const auto& e) { return CheckBetterEquip(e.first); });
}
