/*
 * Drives the signet suit list by handing the component to the shared SuitListSteps routines,
 * together with a descriptor that selects the signet suits. What is specific to signets stays
 * here: mapping the preview cells, finding out whether the player wears or carries a piece, and
 * drawing that piece in its cell. InitShowEquipItem fills _showBagitems from the left and centre
 * cells, and SetCurnShowEquipData later draws the selected suit through that same map, so the
 * mapping has to come first. The bonus rows take their worn count from Pad_ShengZhuangData, while
 * the red dots are refreshed from the group toggles.
 */
#include "features/holysuit/panel/signet/FuYinSuitList.h"

#include <string>

#include "common/GameTexts.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/EquipConst.h"
#include "features/holysuit/Pad_ShengZhuangData.h"
#include "features/holysuit/panel/SzToggleContainer.h"
#include "features/holysuit/panel/signet/FuYin.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UITable.h"
#include "uikit/UIToggle.h"
#include "uikit/UITweener.h"

using engine::Field;
using engine::Method;

// The strings are the names the registry knows these members by, separate from the C++
// identifiers. Renaming a member in C++ leaves its string as it is, and a string changed here no
// longer matches a template that uses the old name. Runtime state such as _showBagitems and
// _curnSuitId is not registered.
CORV_TYPE(FuYinSuitList, engine::Behaviour, Field("FuYinPage", &FuYinSuitList::FuYinPage),
          Field("MainEquip", &FuYinSuitList::MainEquip), Field("EquipShow", &FuYinSuitList::EquipShow),
          Field("Container", &FuYinSuitList::Container), Field("LeftToggleFather", &FuYinSuitList::LeftToggleFather),
          Field("LeftShowEquip", &FuYinSuitList::LeftShowEquip), Field("CentreShowEquip", &FuYinSuitList::CentreShowEquip),
          Field("SuitProRows", &FuYinSuitList::SuitProRows), Field("ShowSuitProTab", &FuYinSuitList::ShowSuitProTab),
          Method("OnOpenSuitList", &FuYinSuitList::OnOpenSuitList),
          Method("OnCloseSuitList", &FuYinSuitList::OnCloseSuitList),
          Method("LeftItemToggleChanged", &FuYinSuitList::LeftItemToggleChanged));

namespace {

// Passed to the shared steps that must know which list they serve. Steps called without it work
// from the component or from their arguments alone.
constexpr SuitListKind kSuitList{"signet suit list", Pad_ShengZhuangData::FUYIN_SUIT_TYPE, false};

// Scans the signet bag by item id, not by pack position. Empty entries are skipped and the first
// match ends the search, so several copies of one signet count the same as one.
bool SignetBagHolds(int32_t itemId) {
    for (const auto& [bagId, item] : BagPacks::Instance().SignetBagItemPackIndexs)
        if (item && item->ItemId == itemId) return true;
    return false;
}

// Where the player has a suit piece: 1 worn, 2 in the bag, 0 neither. Signets are looked up in
// the worn signets and the signet bag, other pieces in the holy-suit equipment and bag.
int32_t PieceOwned(const T_base_item& cof) {
    const BagPacks& bag = BagPacks::Instance();
    // The item type decides which pair of stores is asked; a signet is not looked up in the
    // holy-suit stores, nor another piece in the signet ones.
    if (cof.TYPE == EquipConst::V(EquipConst::EquipType::EQUIP_TYPE_SIGNET)) {
        // Worn is tested before the bag, so a signet that is worn and also has a spare copy in the
        // bag gives 1, not 2.
        if (bag.GetHaveSuitSignetEquipItem(cof.ITEM_ID)) return 1;
        return SignetBagHolds(cof.ITEM_ID) ? 2 : 0;
    }
    if (bag.GetHaveSuitEquipItem(cof.ITEM_ID)) return 1;
    return bag.GetBagHaveSuitEquipItem(cof.ITEM_ID) ? 2 : 0;
}

}  // namespace

void FuYinSuitList::InitSuitData() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__InitSuitData_Void__Delegate", this);
    SuitListSteps::InitSuitData(*this, kSuitList);
}

void FuYinSuitList::crateContainer(int32_t type, const std::vector<const T_base_suit*>& rows) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__crateContainer_Int32_List_Void__Delegate", this, type, rows);
    SuitListSteps::crateContainer(*this, kSuitList, type, rows);
}

void FuYinSuitList::InitShowEquipItem() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__InitShowEquipItem_Void__Delegate", this);
    // The cells are looked up while the vector is still empty, so a repeated call reuses the first
    // result. If LeftShowEquip is unset the vector stays empty and a later call tries again.
    if (showLeftEqps.empty() && LeftShowEquip) showLeftEqps = LeftShowEquip->GetComponentsInChildren<GuiBagItem>(true);
    if (showCentreEqps.empty() && CentreShowEquip)
        showCentreEqps = CentreShowEquip->GetComponentsInChildren<GuiBagItem>(true);
    // Left and centre cells share one map keyed by server position, each side with its own
    // position table. The left side is mapped first, which puts its cells first in the map's
    // order.
    SuitListSteps::MapCells(_showBagitems, showLeftEqps, Pad_ShengZhuangData::LeftSignetEqpsPosInt);
    SuitListSteps::MapCells(_showBagitems, showCentreEqps, Pad_ShengZhuangData::CnterSignetEqpsPos);
    // Blanks the mapped cells, so nothing from the template shows before a suit is drawn.
    for (const auto& [pos, cell] : _showBagitems) {
        if (!cell) continue;
        cell->SetValue(GuiBagItem::Value(), false);
        cell->SetBg("", std::string());
    }
}

void FuYinSuitList::OnOpenSuitList() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__OnOpenSuitList_Void__Delegate", this);
    // The page's effect objects are switched off before the list opens. A missing page skips this
    // step but does not stop the list from opening.
    if (FuYin* page = FuYinPage.get()) page->DisableEffObj();
    SuitListSteps::OnOpenSuitList(*this);
}

void FuYinSuitList::OnCloseSuitList() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__OnCloseSuitList_Void__Delegate", this);
    SuitListSteps::OnCloseSuitList(*this);
}

void FuYinSuitList::SetSelectFirstSuit() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetSelectFirstSuit_Void__Delegate", this);
    SuitListSteps::SetSelectFirstSuit(*this, kSuitList);
}

void FuYinSuitList::LeftOptionValueChanged(engine::Ref<SzToggleContainer> group, engine::Ref<UITweener> tween) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__LeftOptionValueChanged_SzToggleContainer_TweenScale_Void__Delegate", this, group, tween);
    SuitListSteps::LeftOptionValueChanged(*this, kSuitList, group, tween);
}

void FuYinSuitList::OnClickLeft(engine::Ref<SzToggleContainer> group, engine::Ref<UITweener> tween) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__OnClickLeft_SzToggleContainer_TweenScale_Void__Delegate", this, group, tween);
    // Needs neither the component nor the descriptor: expanding or collapsing concerns just the
    // clicked group and its tween.
    SuitListSteps::OnClickLeft(group, tween);
}

void FuYinSuitList::LeftItemToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__LeftItemToggleChanged_Void__Delegate", this);
    SuitListSteps::LeftItemToggleChanged(*this, kSuitList);
}

void FuYinSuitList::SetCurnSelectToggle(engine::Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetCurnSelectToggle_UIToggle_Void__Delegate", this, toggle);
    SuitListSteps::SetCurnSelectToggle(*this, toggle);
}

void FuYinSuitList::SetFirstSuit(engine::Ref<UIToggle> toggle) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetFirstSuit_UIToggle_Void__Delegate", this, toggle);
    SuitListSteps::SetFirstSuit(*this, toggle);
}

void FuYinSuitList::UpdateCurnSuitData() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__UpdateCurnSuitData_Void__Delegate", this);
    SuitListSteps::UpdateCurnSuitData(*this);
}

// A found piece shows its signet frame and where the player keeps it; a slot the suit has no
// piece for is locked.
void FuYinSuitList::SetCurnShowEquipData(int32_t suitId) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetCurnShowEquipData_Int32_Void__Delegate", this, suitId);
    // Called per cell with the piece for that slot, or null when the suit has none. Cells are
    // reused from suit to suit, so both paths must rewrite the value, background and label; one
    // left out would keep showing the previous suit.
    SuitListSteps::ShowPieces(_showBagitems, suitId, [](GuiBagItem& cell, int32_t, const T_base_item* piece) {
        if (!piece) {
            cell.SetValue(GuiBagItem::Value(), false);
            cell.SetBg("锁4", std::string());
            cell.SetLable(false, "", -1);
            // The name label is optional on a cell, hence the test before clearing the old name.
            if (cell.LableName) cell.LableName->SetText("");
            return;
        }
        cell.SetValue(GuiBagItem::Value(int32_t(piece->ITEM_ID)), false);
        // Removes the lock background that stays on the cell if the suit shown before had no piece
        // for this slot.
        cell.SetBg("", std::string());
        cell.SetQualSprite(UIUtility::GetItemQualFuYinColorName(piece->QUALITY), std::string());
        // A label left from the suit shown before would tell a wrong place: hide it.
        switch (PieceOwned(*piece)) {
            // For example, a signet found in the bag but not worn makes PieceOwned return 2 and
            // gets the IsBag text; a piece found in neither place returns 0 and its label is
            // hidden.
            case 1: cell.SetLable(true, common::GameTexts::Language("ToopTip", "IsEqp"), -1); break;
            case 2: cell.SetLable(true, common::GameTexts::Language("ToopTip", "IsBag"), -1); break;
            default: cell.SetLable(false, "", -1); break;
        }
    });
}

void FuYinSuitList::SetCurnShowEquipPro(int32_t suitId) {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__SetCurnShowEquipPro_Int32_Void__Delegate", this, suitId);
    const auto* data = PadDataManager::Get<Pad_ShengZhuangData>("_ShengZhuangData");
    // Without the data object the worn count is taken as 0, so the bonuses are drawn as for a
    // player wearing no piece of this suit.
    SuitListSteps::SetCurnShowEquipPro(*this, kSuitList, suitId, data ? data->GetEquipmentSignetNum(suitId) : 0);
}

void FuYinSuitList::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__FuYinSuitList__UpdateRed_Void__Delegate", this);
    // Works on the group list alone. Before InitSuitData has built the groups the list is empty
    // and there are no dots to refresh.
    SuitListSteps::UpdateRed(_ContainerToggles);
}
