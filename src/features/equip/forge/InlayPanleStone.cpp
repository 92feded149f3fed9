// The gem view of a filled hole: the upgrade tab (attributes now and after, the cost in gold, gem
// energy and materials, one and one-key upgrade) and the extraction tab (the extra percentage per
// attribute now and next, the materials).
#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "config/ConfigTextForms.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_stone_levelup.h"
#include "config/tables/extras/StoneCuiQuUpData.h"
#include "config/tables/extras/StoneLevelUpData.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/forge/ForgePageCells.h"
#include "features/equip/forge/InlayPanle.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

using Cells = ForgePageCells;

namespace {

void ClickSound() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Splits the item's PRO text into number groups; in each group entry 0 is the attribute id and
// entry 1 its value. An unknown item or an empty PRO gives an empty list, so callers can loop over
// the result without a null test.
std::vector<ConfigStringDataBase> ItemPro(int32_t itemId) {
    const T_base_item* row = LoadConfigManager::GetItemBaseConfig(std::to_string(itemId));
    if (!row || row->PRO.empty()) return {};
    return config::ConfigTextForms::NumberForm(row->PRO);
}

void ShowBuyTip(int32_t item) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowBuyAttrTipPad(true, item, true, nullptr);
}

// Clears just the "after" half of a row; the attribute's name and present value stay, which is
// what a gem at its highest level should show.
void ClearNext(Property& p) {
    Cells::SetText(p.ProNextNum, "");
    Cells::Show(p.Arrw, false);
}

// Null when the table is not loaded or has no row for the level. Callers use that null to leave
// out the column of a level that does not exist.
const T_base_stone_cuiqu* CuiQuRow(int32_t level) {
    const auto* t = LoadConfigManager::StoneCuiQuContainer;
    return t ? t->dict.Get(level) : nullptr;
}

}  // namespace

// The division is done in double because integer division would drop the tenth: 7 becomes 0.7 and
// prints as "0.7%". The "0.#" pattern leaves out a zero tenth, so 30 prints as "3%".
std::string InlayPanle::CuiQuPercent(int32_t tenths) {
    CORV_HOTFIX_HOOK(std::string, "__InlayPanle__CuiQuPercent_Int32_String__Delegate", nullptr, tenths);
    return common::NumberFormat::Format(double(tenths) / 10.0, "0.#") + "%";
}

// Returns the whole group, id included, so the percentage in tenths is at index 1. The first group
// with the id wins, and an empty group is passed over before its first entry is read.
std::vector<int32_t> InlayPanle::GetCuiQuProData(int32_t proId, const T_base_stone_cuiqu& cuiqucof) {
    CORV_HOTFIX_HOOK(std::vector<int32_t>, "__InlayPanle__GetCuiQuProData_Int32_T_base_stone_cuiqu_List__Delegate",
                     nullptr, proId, &cuiqucof);
    for (const ConfigStringDataBase& g : config::ConfigTextForms::NumberForm(cuiqucof.PRO))
        if (!g.data.empty() && g.data[0] == proId) return g.data;
    return {};
}

// Shows the first count rows and hides the rest, so a gem with fewer attributes leaves no rows of
// the previous gem visible. With 3 rows and a count of 4 all 3 show and the error is logged; the
// fourth attribute has nowhere to go.
void InlayPanle::ShowGemRows(size_t count) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__ShowGemRows_Int32_Void__Delegate", this, count);
    for (size_t i = 0; i < CurrnStoneProperty.size(); ++i) Cells::Show(CurrnStoneProperty[i].Obj, i < count);
    if (count > CurrnStoneProperty.size())
        engine::LogErrorF("InlayPanle: {} gem rows cannot show {} attributes", CurrnStoneProperty.size(), count);
}

void InlayPanle::OnToggleChanged() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnToggleChanged_Void__Delegate", this);
    UIToggle* tog = UIToggle::current;
    // A toggle that has just been switched off is ignored; the one switched on does the work for
    // both tabs.
    if (!tog || !tog->value()) return;
    const std::string& name = tog->gameObject()->name();
    if (name == "ToggleUpLevel") {
        toggleIndex = 0;
    } else if (name == "ToggleCuiQu") {
        toggleIndex = 1;
    } else {
        return;
    }
    // The tab objects are switched before any data is filled in, because SetStoneUpLevelData and
    // SetStoneCuiQuData return at once while their own object is inactive. Filling first would
    // leave the newly opened tab with old content.
    Cells::Show(StoneUpLevelObj, toggleIndex == 0);
    Cells::Show(StoneCuiQuObj, toggleIndex == 1);
    if (toggleIndex == 1) {
        // The highest-level picture belongs to the upgrade tab. SetStoneUpLevelData sets it by
        // itself, while the extraction tab never touches it, so it has to be hidden here.
        Cells::Show(MaxLevelTex, false);
        SetStoneCuiQuData();
    } else {
        SetStoneUpLevelData();
    }
    ExtensionMethods::SetLabelColor(Toggles);
    ClickSound();
}

// Fills the view for the gem in _curnGemItem. The open tab is remembered in toggleIndex, so
// choosing another hole refreshes the same tab instead of jumping back to the first. Without a gem
// or its configuration nothing on the page changes.
void InlayPanle::SetCurrnSelectStone() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetCurrnSelectStone_Void__Delegate", this);
    if (!_curnGemItem || !_curnGemItem->bagItem() || !_curnGemItem->bagItem()->ItemConfig) return;
    const BagItemPtr& gem = _curnGemItem->bagItem();
    if (SelectStoneItem) {
        SelectStoneItem->SetValue(GuiBagItem::Value(gem), false);
        SelectStoneItem->SetCountLabel("");
    }
    Cells::SetText(SelectStoneName, common::GameTexts::Language("ItemName", std::to_string(gem->ItemId)));
    if (toggleIndex == 1) {
        Cells::Show(MaxLevelTex, false);
        SetStoneCuiQuData();
    } else {
        SetStoneUpLevelData();
    }
}

void InlayPanle::SetStoneUpLevelData() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetStoneUpLevelData_Void__Delegate", this);
    if (!StoneUpLevelObj || !StoneUpLevelObj->activeSelf()) return;
    const int32_t gem = HoleGemId(_stoneIndex);
    // The gem one level higher is looked up as the item id plus one, so the gem items of a kind
    // must have consecutive ids. Whether that id has a row in the upgrade table decides between
    // the cost display and the highest-level state.
    const int32_t next = gem + 1;
    const auto* table = LoadConfigManager::StoneLevelUpContainer;
    const std::vector<ConfigStringDataBase> now = ItemPro(gem);
    if (table && table->dict.Get(gem)) {
        for (size_t i = 0; i < CurrnStoneProperty.size() && i < now.size(); ++i) {
            Property& p = CurrnStoneProperty[i];
            if (now[i].data.size() < 2) continue;
            const T_base_fighter_property* prop = Cells::FighterProperty(now[i].data[0], "InlayPanle");
            if (!prop) continue;
            Cells::SetText(p.ProName, Cells::AttName(*prop));
            Cells::SetText(p.ProNum, UIUtility::GetAttStrByData(prop, float(now[i].data[1]), false));
            if (p.ProIcon) p.ProIcon->SetSpriteName(prop->ICON);
        }
        // Gets the full attribute count, not the number of rows filled, so that ShowGemRows can
        // report a gem with more attributes than the page has rows.
        ShowGemRows(now.size());
    }
    const T_base_stone_levelup* nextRow = table ? table->dict.Get(next) : nullptr;
    if (nextRow) {
        Cells::Show(MaxLevelTex, false);
        if (UpLevelNeedItem) UpLevelNeedItem->gameObject()->SetActive(true);
        const std::vector<ConfigStringDataBase> after = ItemPro(next);
        // Runs over all rows, not just those in use, so that next values and arrows left by a gem
        // with more attributes are cleared. Row i pairs group i of both items: the name comes from
        // the present gem and the next value from the upgraded one, so both must list their
        // attributes in the same order.
        for (size_t i = 0; i < CurrnStoneProperty.size(); ++i) {
            Property& p = CurrnStoneProperty[i];
            const T_base_fighter_property* prop =
                i < now.size() && i < after.size() && after[i].data.size() >= 2
                    ? Cells::FighterProperty(after[i].data[0], "InlayPanle")
                    : nullptr;
            if (!prop) {
                ClearNext(p);
                continue;
            }
            Cells::SetText(p.ProNextNum, UIUtility::GetAttStrByData(prop, float(after[i].data[1]), false));
            Cells::Show(p.Arrw, true);
        }
        SetNeedItem(*nextRow);
    } else {
        Cells::Show(MaxLevelTex, true);
        for (Property& p : CurrnStoneProperty) ClearNext(p);
        if (UpLevelNeedItem) UpLevelNeedItem->gameObject()->SetActive(false);
    }
    Cells::Reposition(ArrProGrid);
}

// Goes through OnClickGem with the hole already selected, so a refresh takes the same path as a
// tap on that hole.
void InlayPanle::SetStoneUpLevelBestState() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetStoneUpLevelBestState_Void__Delegate", this);
    OnClickGem(_curnGemItem);
}

// Shows the price of reaching the gem of row next. Cells 0 and 1 are fixed for gold and gem
// energy, and the materials start at cell 2.
void InlayPanle::SetNeedItem(const T_base_stone_levelup& next) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetNeedItem_T_base_stone_levelup_Void__Delegate", this, next);
    // Zeroed before the materials are filled, since FillMaterial is given this variable and
    // SendStoneUpLevel refuses to send while it holds an item. A value left from the previous gem
    // would block an upgrade whose materials are all there.
    BuyTpid = 0;
    Cells::HideChildren(UpLevelNeedItem, 2);
    const auto* table = LoadConfigManager::StoneLevelUpContainer;
    const auto* groups = table && table->SplitData ? table->SplitData->GetSplitData(next.ITEM_ID) : nullptr;
    if (groups) {
        int index = 2;
        for (const ConfigStringDataBase& g : *groups) {
            if (g.data.size() < 2) {
                engine::LogErrorF("InlayPanle: a cost group of gem {} holds no item and count; skipped", next.ITEM_ID);
                continue;
            }
            // The index moves on only for groups that are complete, so a skipped group leaves no
            // hole between the material cells.
            engine::Ref<GuiBagItem> cell = Cells::Cell(UpLevelNeedItem, index++);
            if (!cell) {
                engine::LogErrorF("InlayPanle: no material cell for item {} of gem {}", g.data[0], next.ITEM_ID);
                continue;
            }
            Cells::FillMaterial(*cell, g.data[0], g.data[1], BuyTpid);
        }
    }
    // Without role data both amounts count as zero, so any positive cost shows as not affordable.
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t gold = role ? role->gold : 0;
    const int64_t energy = role ? role->GemEnergy : 0;
    if (engine::Ref<GuiBagItem> money = Cells::Cell(UpLevelNeedItem, 0)) {
        // An upgrade that costs no gold hides the cell instead of showing a zero.
        if (next.COST_MONEY < 1) {
            money->gameObject()->SetActive(false);
        } else {
            const T_base_general* coin = LoadConfigManager::GetGeneralConfig("coin_icon");
            // The gold icon is an item id kept as text in the general table. A missing row or text
            // that is no number gives 0, which is logged, and the cell is still filled with its
            // cost.
            const int32_t coinItem = coin ? common::NumberFormat::ParseInt32(coin->VALUE).value_or(0) : 0;
            if (coinItem == 0) engine::LogError("InlayPanle: the general value coin_icon names no item");
            const bool enough = gold >= int64_t(next.COST_MONEY);
            money->gameObject()->SetActive(true);
            money->SetValue(GuiBagItem::Value(coinItem), false);
            money->SetCountLabel(Cells::Colour(enough) + UIUtility::GetSuitBagItemNum(next.COST_MONEY));
            money->SetClickEffect(!enough);
        }
    }
    if (engine::Ref<GuiBagItem> gemEnergy = Cells::Cell(UpLevelNeedItem, 1)) {
        const bool enough = energy >= int64_t(next.ENERGY);
        gemEnergy->gameObject()->SetActive(true);
        gemEnergy->SetValue(GuiBagItem::Value(kGemEnergyItem), false);
        // Shows held and needed energy, unlike the gold cell, which shows the cost alone. In both,
        // the colour and the click effect come from the same comparison, so they cannot disagree.
        gemEnergy->SetCountLabel(Cells::Colour(enough) + UIUtility::GetSuitBagItemNum(energy) + "/" +
                                 UIUtility::GetSuitBagItemNum(next.ENERGY));
        if (gemEnergy->bagItem()) gemEnergy->bagItem()->posType = PositionType::QuickToBuy;
        gemEnergy->SetClickEffect(!enough);
    }
    Cells::Reposition(UpLevelNeedItem);
}

// Both upgrade buttons end here; type 1 asks for a single upgrade and 2 for the one-key upgrade.
// BuyTpid alone decides between sending and the buying tip; gold and energy affect only the
// display in SetNeedItem. The request names the slot and the hole, not the gem.
void InlayPanle::SendStoneUpLevel(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SendStoneUpLevel_Int32_Void__Delegate", this, type);
    if (BuyTpid < 1) {
        CServicesBuildEquip::SendStoneUpLevel(eqppos, _stoneIndex, type);
        ClickSound();
    } else {
        ShowBuyTip(BuyTpid);
    }
}

void InlayPanle::OnClickUpLevel() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickUpLevel_Void__Delegate", this);
    SendStoneUpLevel(1);
}

void InlayPanle::OnClickOnKeyUpLevel() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickOnKeyUpLevel_Void__Delegate", this);
    SendStoneUpLevel(2);
}

bool InlayPanle::SetCuiQuRow(size_t row, const std::vector<int32_t>& group, bool next) {
    CORV_HOTFIX_HOOK(bool, "__InlayPanle__SetCuiQuRow_Int32_List_Boolean_Boolean__Delegate", this, row, group, next);
    // The row is not range-checked here; SetStoneCuiQuData limits it to the rows that exist.
    Property& p = CurrnStoneProperty[row];
    if (group.size() < 2) {
        Cells::SetText(p.ProName, "");
        Cells::SetText(p.ProNum, "");
        if (p.ProIcon) p.ProIcon->SetSpriteName("");
        // The next column is blanked only in the pass that owns it. The pass for the present level
        // leaves it alone.
        if (next) Cells::SetText(p.ProNextNum, "");
        Cells::Show(p.Arrw, false);
        return false;
    }
    // An attribute the table lacks leaves the row's texts as they were.
    const T_base_fighter_property* prop = Cells::FighterProperty(group[0], "InlayPanle");
    if (!prop) return false;
    // Both columns name the attribute: a gem never extracted has only the next one.
    Cells::SetText(p.ProName, Cells::AttName(*prop));
    if (p.ProIcon) p.ProIcon->SetSpriteName(prop->ICON);
    if (next) {
        Cells::SetText(p.ProNextNum, CuiQuPercent(group[1]));
        Cells::Show(p.Arrw, true);
        return true;
    }
    Cells::SetText(p.ProNum, CuiQuPercent(group[1]));
    return true;
}

void InlayPanle::SetStoneCuiQuData() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetStoneCuiQuData_Void__Delegate", this);
    if (!StoneCuiQuObj || !StoneCuiQuObj->activeSelf()) return;
    const int32_t level = HoleCuiQuLevel(_stoneIndex);
    // A gem never extracted shows "0%" in every row. This must come before the passes below, which
    // overwrite the value where the level has a row.
    if (level < 1)
        for (Property& p : CurrnStoneProperty) Cells::SetText(p.ProNum, "0%");
    const auto* table = LoadConfigManager::StoneCuiQuContainer;
    // Compares the row count with the next level, which relies on levels numbered from 1 without
    // gaps. With 10 rows, level 9 gives 10 < 10 and can still rise, while level 10 gives 10 < 11
    // and is the highest. It runs before the rows are filled because the highest state clears the
    // next column.
    SetCuiQuMaxLeveState(!table || int64_t(table->dict.Count()) < int64_t(level) + 1);
    const std::vector<ConfigStringDataBase> groups =
        _curnGemItem && _curnGemItem->bagItem() ? ItemPro(_curnGemItem->bagItem()->ItemId)
                                                : std::vector<ConfigStringDataBase>{};
    ShowGemRows(groups.size());
    // A gem may list more attributes than there are rows; this limit keeps the row index passed to
    // SetCuiQuRow valid.
    const size_t rows = std::min(groups.size(), CurrnStoneProperty.size());
    if (const T_base_stone_cuiqu* now = CuiQuRow(level)) {
        for (size_t i = 0; i < rows; ++i) {
            // The gem's own attributes fix the row order, and the extraction groups are found by
            // attribute id, so the extraction table may list them in another order.
            const int32_t att = groups[i].data.empty() ? 0 : groups[i].data[0];
            SetCuiQuRow(i, GetCuiQuProData(att, *now), false);
        }
    }
    if (const T_base_stone_cuiqu* next = CuiQuRow(level + 1)) {
        for (size_t i = 0; i < rows; ++i) {
            const int32_t att = groups[i].data.empty() ? 0 : groups[i].data[0];
            SetCuiQuRow(i, GetCuiQuProData(att, *next), true);
        }
        SetCuiQuNeedItem(*next);
    }
    Cells::Reposition(ArrProGrid);
}

// Swaps the button and materials for the highest-level mark, so the two states never show
// together. Next values are cleared only for the highest level; otherwise the caller fills them
// right afterwards.
void InlayPanle::SetCuiQuMaxLeveState(bool isMax) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetCuiQuMaxLeveState_Boolean_Void__Delegate", this, isMax);
    Cells::Show(CuiQuMaxObj, isMax);
    Cells::Show(CuiQuBtn, !isMax);
    if (StoneCuiQuNeedItem) StoneCuiQuNeedItem->gameObject()->SetActive(!isMax);
    if (isMax)
        for (Property& p : CurrnStoneProperty) ClearNext(p);
}

void InlayPanle::SetCuiQuNeedItem(const T_base_stone_cuiqu& next) {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__SetCuiQuNeedItem_T_base_stone_cuiqu_Void__Delegate", this, next);
    // Kept apart from BuyTpid so that a material missing on one tab does not block the button of
    // the other. Like there, it must be zero before FillMaterial runs.
    CuiBuyTpid = 0;
    Cells::HideChildren(StoneCuiQuNeedItem, 0);
    const auto* table = LoadConfigManager::StoneCuiQuContainer;
    const auto* groups = table && table->SplitData ? table->SplitData->GetSplitData(next.LEVEL) : nullptr;
    if (!groups) engine::LogErrorF("InlayPanle: extraction level {} lists no materials", next.LEVEL);
    int index = 0;
    // Without groups the loop runs over an empty list, so the cells stay hidden and the method
    // still reaches the repositioning at its end.
    for (const ConfigStringDataBase& g : groups ? *groups : std::vector<ConfigStringDataBase>{}) {
        if (g.data.size() < 2) {
            engine::LogErrorF("InlayPanle: a material group of extraction level {} is short; skipped", next.LEVEL);
            continue;
        }
        engine::Ref<GuiBagItem> cell = Cells::Cell(StoneCuiQuNeedItem, index++);
        if (!cell) {
            engine::LogErrorF("InlayPanle: no material cell for item {} of extraction level {}", g.data[0], next.LEVEL);
            continue;
        }
        Cells::FillMaterial(*cell, g.data[0], g.data[1], CuiBuyTpid);
    }
    Cells::Reposition(StoneCuiQuNeedItem);
}

// Sends only when SetCuiQuNeedItem left no item to buy; otherwise the tip opens for that item and
// nothing is sent.
void InlayPanle::OnClickCuiQu() {
    CORV_HOTFIX_HOOK(void, "__InlayPanle__OnClickCuiQu_Void__Delegate", this);
    if (CuiBuyTpid < 1) {
        CServicesBuildEquip::SendStoneCuiQu(eqppos, _stoneIndex);
        ClickSound();
    } else {
        ShowBuyTip(CuiBuyTpid);
    }
}
