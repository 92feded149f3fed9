/*
 * Shows one item with its materials and energy cost, and passes button presses on to the page of
 * the open tab. Init must come first, because it grows the material cells; ChangeType and SetInfo
 * then set captions and player figures, and SelectItem or SelectDecomposeItem fills in a choice.
 * Both selections go through the same helpers for the item, the materials and the energy. The open
 * tab is read from Father at each use, not stored. lastStrs keeps the costs of the last recipe so
 * that the cells can be redrawn without a new choice.
 */
#include "features/bag/compose/ComposeTarget.h"

#include <fmt/format.h>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_compose.h"
#include "config/tables/T_base_compose_level.h"
#include "config/tables/T_base_decompose.h"
#include "config/tables/T_base_item.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/compose/ComposeCells.h"
#include "features/bag/compose/ComposeData.h"
#include "features/bag/compose/ComposePage.h"
#include "features/bag/compose/DeComposePage.h"
#include "features/bag/compose/Pad_Compose.h"
#include "features/equip/CServicesBlackSmith.h"
#include "protocol/proto/map_records.pb.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/NormalBuyInfo.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;

// The Method names are the strings Init hands to Wire. Renaming a handler means changing the name
// here and in Init as well, and the compiler does not notice a mismatch between the strings.
CORV_TYPE(ComposeTarget, engine::Behaviour, Field("Father", &ComposeTarget::Father),
          Field("templateBagitem", &ComposeTarget::templateBagitem), Field("LeftGrid", &ComposeTarget::LeftGrid),
          Field("Level", &ComposeTarget::Level), Field("Slider", &ComposeTarget::Slider), Field("Exp", &ComposeTarget::Exp),
          Field("ShowBagItem", &ComposeTarget::ShowBagItem), Field("TargetName", &ComposeTarget::TargetName),
          Field("NeedMatriesLab", &ComposeTarget::NeedMatriesLab), Field("OwnEnergyLab", &ComposeTarget::OwnEnergyLab),
          Field("NeedEnergyLab", &ComposeTarget::NeedEnergyLab), Field("ComposeOneBtn", &ComposeTarget::ComposeOneBtn),
          Field("ComposeOneLab", &ComposeTarget::ComposeOneLab), Field("ComposeAllBtn", &ComposeTarget::ComposeAllBtn),
          Field("ComposeAllLab", &ComposeTarget::ComposeAllLab), Field("ComposeAllBtn1", &ComposeTarget::ComposeAllBtn1),
          Field("ComposeAllLab1", &ComposeTarget::ComposeAllLab1), Field("ComposeAllBtn2", &ComposeTarget::ComposeAllBtn2),
          Field("ComposeAllLab2", &ComposeTarget::ComposeAllLab2), Field("AddEnergyBtn", &ComposeTarget::AddEnergyBtn),
          Method("OnClickCompose", &ComposeTarget::OnClickCompose),
          Method("OnClickComposeAll", &ComposeTarget::OnClickComposeAll),
          Method("OnClickCompose10", &ComposeTarget::OnClickCompose10),
          Method("OnClickCompose50", &ComposeTarget::OnClickCompose50),
          Method("OnClickAddEnergy", &ComposeTarget::OnClickAddEnergy));

namespace {

// Upper limit of materials shown at once. SetLeftItem logs a warning when a row has more entries
// than there are cells.
constexpr size_t kMaterialCells = 5;
constexpr const char* kEmptyFrame = "特殊物品框";
// The first two go into the purchase as its currency and its other currency, the last as its
// AddCnt step.
constexpr int kBoundDiamonds = 14, kDiamonds = 15, kBigStep = 10;

std::string Text(std::string_view key) { return common::GameTexts::Language("PadCompose", key); }
// The labels come from the template and may be unassigned, so each write through here tolerates a
// missing one.
void SetLab(const engine::Ref<UILabel>& lab, std::string text) {
    if (lab) lab->SetText(std::move(text));
}
// PlayUISound is a callable that may be unset, hence the test before the call.
void Click() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
// Binds by method name, so the name must be among those registered with CORV_TYPE above. A button
// that is not assigned is skipped.
void Wire(const engine::Ref<UIButton>& btn, engine::Ref<engine::Behaviour> self, const char* method) {
    if (btn) EventDelegate::Set(btn->onClick, EventDelegate(self, method));
}
// A text of exactly one "id,count" entry; anything else is item 0 with count 0.
std::pair<int32_t, int32_t> SingleEntry(const std::string& str) {
    const std::vector<std::string> entries = config::SplitKeep(str, ';');
    // "1001,5" gives item 1001 with count 5. "1001,5;1002,1" has two entries and gives {0, 0},
    // because the area has room for one target only.
    if (entries.size() != 1) return {0, 0};
    const std::vector<std::string> parts = config::SplitKeep(entries[0], ',');
    // "1001" alone has no count and gives {0, 0}. Parts after the second are ignored.
    if (parts.size() < 2) return {0, 0};
    return {ExtensionMethods::ToInt(parts[0]), ExtensionMethods::ToInt(parts[1])};
}

}  // namespace

// Compares with DECOMPOSE only, so every other tab counts as composing. Without a Father the
// answer is true as well, which gives the compose captions.
bool ComposeTarget::ComposeTabOpen() const {
    CORV_HOTFIX_HOOK(bool, "__ComposeTarget__ComposeTabOpen_Boolean__Delegate", this);
    return !Father || Father->CurTogEnum != Pad_Compose::ComposeEnum::DECOMPOSE;
}

// The area is shared by pages that each may call this, so first lets the set-up run once. Later
// calls return before growing cells or binding buttons again.
void ComposeTarget::Init() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__Init_Void__Delegate", this);
    if (!first) return;
    first = false;
    // SetLeftItem walks materialItems and does not create cells, so nothing could be shown before
    // this has run.
    compose_ui::GrowCells(materialItems, templateBagitem, LeftGrid, kMaterialCells);
    // The captions for 10 and 50 are the same in both tabs and are set once here; those that
    // differ by tab are left to ChangeType.
    SetLab(ComposeAllLab1, Text("CmposeBtn10"));
    SetLab(ComposeAllLab2, Text("CmposeBtn50"));
    engine::Ref<engine::Behaviour> self(this);
    Wire(ComposeOneBtn, self, "OnClickCompose");
    Wire(ComposeAllBtn, self, "OnClickComposeAll");
    Wire(AddEnergyBtn, self, "OnClickAddEnergy");
    Wire(ComposeAllBtn1, self, "OnClickCompose10");
    Wire(ComposeAllBtn2, self, "OnClickCompose50");
}

// Chooses the captions from the tab open at this moment. Call it after the panel has switched
// CurTogEnum, otherwise the captions belong to the previous tab.
void ComposeTarget::ChangeType() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__ChangeType_Void__Delegate", this);
    const bool compose = ComposeTabOpen();
    SetLab(ComposeOneLab, Text(compose ? "CmposeBtn" : "DeCmposeBtn"));
    SetLab(ComposeAllLab, Text(compose ? "CmposeAllBtn" : "DeCmposeAllBtn"));
    SetLab(NeedMatriesLab, Text(compose ? "NeedItem" : "DecomposeItem"));
}

// Redraws level, experience and energy from the current player data. It keeps nothing, so call it
// again whenever those values change. Without a role, level and experience show as 0.
void ComposeTarget::SetInfo() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__SetInfo_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t level = role ? role->composeLevel : 0;
    const int32_t exp = role ? role->ComposeExp : 0;
    const auto* levels = LoadConfigManager::ComposelevelContainer;
    // With 50 experience and a need of 200 the bar stands at 0.25. Without the level table the
    // need is 99999, so the bar stays almost empty: 500 experience gives about 0.005.
    const int32_t need = levels ? levels->GetLevelData(level) : 99999;
    SetLab(Level, DebugTrace::Printf(Text("Level"), {std::to_string(level)}));
    // A level whose row asks for no experience shows an empty bar, never a division by zero.
    if (Slider) Slider->SetValue(need > 0 ? float(exp) / float(need) : 0.0f);
    SetLab(Exp, fmt::format("{}/{}", exp, need));
    // The number after the slash is read from the common constants on each call, the one before it
    // from ComposeData. The bracketed prefix is a colour code for the label.
    SetLab(OwnEnergyLab, fmt::format("[68FF54]{}/{}", ComposeData::AvailableEnergy(),
                                     LoadConfigManager::GetCommonConstant("1814")));
}

// Takes the item text of either kind of row. Text that SingleEntry cannot use still goes through
// as item 0 with count 0, so the former item does not stay in the cell.
void ComposeTarget::SetTargetItem(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__SetTargetItem_String_Void__Delegate", this, str);
    const auto [itemId, count] = SingleEntry(str);
    if (ShowBagItem) ShowBagItem->SetValue(itemId, BagItemType::Generic, count, false);
    const auto* items = LoadConfigManager::ItemContainer;
    // The colour code has to stand before the name to colour it. Without the item table the name
    // is white.
    SetLab(TargetName, (items ? items->GetItemQualColor(itemId) : std::string("[ffffff]")) +
                           common::GameTexts::Language("ItemName", std::to_string(itemId)));
}

// Draws the list into the existing cells by position. cost tells the two uses apart: true for
// materials that are spent, false for what a decomposition yields. A null list hides every cell.
void ComposeTarget::SetLeftItem(const std::vector<BagItemPtr>* items, bool cost) {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__SetLeftItem_List_Boolean_Void__Delegate", this, items, cost);
    for (size_t i = 0; i < materialItems.size(); ++i) {
        const engine::Ref<GuiBagItem>& cell = materialItems[i];
        if (!cell) continue;
        // With 5 cells and 3 entries, cells 0 to 2 are shown and cells 3 and 4 are hidden. The
        // test of items comes first because null is a valid argument.
        const bool shown = items && i < items->size();
        cell->gameObject()->SetActive(shown);
        if (!shown) continue;
        const BagItemPtr& item = (*items)[i];
        cell->SetValue(GuiBagItem::Value(item), false);
        cell->SetSpecialNum("", false, false, false);
        // An entry may be null. Its cell stays visible to keep the positions, but there is no id
        // or amount to write below it.
        if (!item) continue;
        // A cost is passed to GetOwnItemStr with the needed amount and a slash; a yield is just
        // its amount in green, as owning it already does not matter.
        if (cost)
            cell->SetDownName(UIUtility::GetOwnItemStr(item->ItemId, item->Num, "/"), "", true);
        else
            cell->SetDownName("[198F4E]" + std::to_string(item->Num), "", true);
    }
    if (items && items->size() > materialItems.size())
        engine::LogWarningF("compose: {} material entries, {} cells; the rest not shown", items->size(),
                            materialItems.size());
    // Comes after the loop because the cells switched on or off change what the grid has to lay
    // out.
    if (LeftGrid) LeftGrid->Reposition();
}

// The cost turns red only when the available energy is below it: 9 available for a cost of 10 is
// red, exactly 10 is not.
void ComposeTarget::SetEnergyLab(int32_t costenergy) {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__SetEnergyLab_Int32_Void__Delegate", this, costenergy);
    const char* color = ComposeData::AvailableEnergy() < costenergy ? "[E74444]" : "[2E5B90]";
    SetLab(NeedEnergyLab, fmt::format("{}x{}", color, costenergy));
}

// The state for no selection: an empty cell in its special frame, no materials and an energy cost
// of x0. The name label is not touched here.
void ComposeTarget::ClearTarget() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__ClearTarget_Void__Delegate", this);
    if (ShowBagItem) {
        ShowBagItem->SetValue(GuiBagItem::Value(), false);
        ShowBagItem->SetIcon(kEmptyFrame, "");
    }
    SetLeftItem(nullptr, false);
    SetEnergyLab(0);
}

// Entry for the compose side. Null means that no recipe is chosen and leads to the empty state;
// lastStrs then keeps its former content.
void ComposeTarget::SelectItem(const T_base_compose* composeData) {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__SelectItem_T_base_compose_Void__Delegate", this, composeData);
    if (!composeData) {
        ClearTarget();
        return;
    }
    SetTargetItem(composeData->TARGET_ITEM);
    const ComposeData* data = ComposeData::Instance();
    const auto* costs = data ? data->GetCostItemStrList(composeData->COMPOSE_ID) : nullptr;
    // Copied into the member so that RefreshGoldAndItem can use the costs later without the recipe
    // row. A recipe with no cost list empties it, so the costs of the previous recipe do not
    // linger.
    lastStrs = costs ? *costs : std::vector<ConfigStringDataBase>{};
    SetLeftItem(UIUtility::GetListItemByStr(&lastStrs), true);
    SetEnergyLab(composeData->COMPOSE_ENERGY);
}

// The mirror of SelectItem: the large cell shows the item that is given up, and the material cells
// show what comes out, hence cost is false. lastStrs is not written here.
void ComposeTarget::SelectDecomposeItem(const T_base_decompose* composeData) {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__SelectDecomposeItem_T_base_decompose_Void__Delegate", this, composeData);
    if (!composeData) {
        ClearTarget();
        SetLab(TargetName, "");
        return;
    }
    SetTargetItem(composeData->COST_ITEM);
    const auto* table = LoadConfigManager::DeComposeContainer;
    SetLeftItem(UIUtility::GetListItemByStr(table ? table->GetDecomposeItemConfig(composeData->DECOMPOSE_ID) : nullptr),
                false);
    SetEnergyLab(composeData->COMPOSE_ENERGY);
}

// Rebuilds the material cells from the kept costs after the player's possessions change. The
// target item and the energy cost stay as they are.
void ComposeTarget::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__RefreshGoldAndItem_Void__Delegate", this);
    SetLeftItem(UIUtility::GetListItemByStr(&lastStrs), true);
}

// Hands the press to the compose or the decompose page, whichever tab is open. The checks and the
// request are left to that page. The click sounds even if there is no page to take it.
void ComposeTarget::OnClickCompose() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__OnClickCompose_Void__Delegate", this);
    if (Father && ComposeTabOpen()) {
        if (Father->ComposePage) Father->ComposePage->OnClickCompose();
    } else if (Father && Father->DeComposePage) {
        Father->DeComposePage->OnClickDeComposeOne();
    }
    Click();
}

// Follows the same route as OnClickCompose, but asks the page for as many as possible.
void ComposeTarget::OnClickComposeAll() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__OnClickComposeAll_Void__Delegate", this);
    if (Father && ComposeTabOpen()) {
        if (Father->ComposePage) Father->ComposePage->OnClickComposeAll();
    } else if (Father && Father->DeComposePage) {
        Father->DeComposePage->OnClickDeComposeAll();
    }
    Click();
}

// The number has to agree with the caption text CmposeBtn10 set in Init; the same holds for 50
// below.
void ComposeTarget::OnClickCompose10() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__OnClickCompose10_Void__Delegate", this);
    if (Father && Father->ComposePage) Father->ComposePage->OnClickComposeCnt(10);
}

void ComposeTarget::OnClickCompose50() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__OnClickCompose50_Void__Delegate", this);
    if (Father && Father->ComposePage) Father->ComposePage->OnClickComposeCnt(50);
}

// Offers energy for sale while the purchase limit is not reached, and otherwise shows the limit
// message. Nothing is sent here: the request leaves from BuyAct with the count the dialog passes.
void ComposeTarget::OnClickAddEnergy() {
    CORV_HOTFIX_HOOK(void, "__ComposeTarget__OnClickAddEnergy_Void__Delegate", this);
    const int32_t allowed = LoadConfigManager::GetCommonConstant("1815");
    const int32_t price = LoadConfigManager::GetCommonConstant("1816");
    const int32_t perBuy = LoadConfigManager::GetCommonConstant("1817");
    const ComposeData* data = ComposeData::Instance();
    // Without ComposeData the purchases made count as 0, so the whole allowance is offered.
    const int32_t made = data ? data->ComposeEnergyBuyCnt : 0;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // With 5 allowed and 2 made, the dialog is limited to 3 and its bottom line reads (3/5). At 5
    // made the test fails, so a limit of 0 never reaches the dialog.
    if (made < allowed) {
        NormalBuyInfo info;
        info.CionType = kBoundDiamonds;
        info.OtherCionType = kDiamonds;
        info.AddCnt = kBigStep;
        info.Tip = DebugTrace::Printf(Text("BuyAddEnegy"), {std::to_string(perBuy)});
        info.UintPrice = price;
        // Captures nothing, so it does not depend on this object still being there when the player
        // confirms.
        info.BuyAct = [](int cnt) { CServicesBlackSmith::SendBuyComposeEnergy(cnt); };
        info.LimitBuyCnt = allowed - made;
        info.BottomTip = fmt::format("{}({}/{})", "[198F4E]", allowed - made, allowed);
        if (tips) tips->ShowNormalBuyTip(true, &info);
    } else if (tips) {
        tips->ShowPopTipMessage(common::GameTexts::Language("NormalTip", "MaxTip"), PopTipMsgType::SYSMSG_TYPE_MIDMSG,
                                TipType::TYPE_NONE, 0);
    }
    Click();
}
