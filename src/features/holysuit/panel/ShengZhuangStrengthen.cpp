/*
 * Takes the panel from a selected list row to a strengthen request. ShowPad fills the rows and
 * selects one; a selection runs through OnClickBagItem, SetCurrnItemPosData and SetCurrnEqpData,
 * which writes the attribute columns and ends in SetNeedItem. SetNeedItem leaves its verdict in
 * _moneyCan and notEnoughItemId, and OnClickStrong later reads them without checking gold or items
 * again, so RefreshGoldAndItem has to run when either changes. The list work sits in
 * StrengthenListSteps, which calls back into the page's own methods.
 */
#include "features/holysuit/panel/ShengZhuangStrengthen.h"

#include <string>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/extras/StrongConstData.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/equip/CServicesBuildEquip.h"
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/ForgePageCells.h"
#include "features/holysuit/panel/StrengthenListSteps.h"
#include "features/holysuit/panel/SzStrengTempEqpItem.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIConst.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Method;
using Cells = ForgePageCells;
using Steps = StrengthenListSteps;

// Members are registered under string names, so renaming a C++ member must leave its string as it
// is.
CORV_TYPE(ShengZhuangStrengthen, engine::Behaviour, Field("StarsLevel", &ShengZhuangStrengthen::StarsLevel),
          Field("NextLevel", &ShengZhuangStrengthen::NextLevel),
          Field("NextLevelObj", &ShengZhuangStrengthen::NextLevelObj),
          Field("NowBagItem", &ShengZhuangStrengthen::NowBagItem), Field("EqpList", &ShengZhuangStrengthen::EqpList),
          Field("PropertyList", &ShengZhuangStrengthen::PropertyList),
          Field("NeedItemGrid", &ShengZhuangStrengthen::NeedItemGrid),
          Field("NeedGold", &ShengZhuangStrengthen::NeedGold), Field("OddsLab", &ShengZhuangStrengthen::OddsLab),
          Field("StrengthenBtn", &ShengZhuangStrengthen::StrengthenBtn),
          Field("MaxDesLab", &ShengZhuangStrengthen::MaxDesLab), Field("desText", &ShengZhuangStrengthen::desText),
          Field("HelpObj", &ShengZhuangStrengthen::HelpObj),
          Method("OnClickStrong", &ShengZhuangStrengthen::OnClickStrong),
          Method("OnClickHelp", &ShengZhuangStrengthen::OnClickHelp));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void ClickSound() { StrengthenListSteps::ClickSound(); }

Pad_BuildEquipData* Forge() { return PadDataManager::Get<Pad_BuildEquipData>("BuildEquip"); }

}  // namespace

// The result points into the loaded config table and is not owned by the caller. It is null both
// when the table is not loaded and when it has no rows of this type, and callers handle the two
// alike.
const ShengZhuangStrengthen::CostLevels* ShengZhuangStrengthen::StrongCostCof() {
    CORV_HOTFIX_HOOK(const ShengZhuangStrengthen::CostLevels*,
                     "__ShengZhuangStrengthen__StrongCostCof_Dictionary__Delegate", nullptr);
    const auto* table = LoadConfigManager::StrongCostContainer;
    return table ? table->dictType.Find(kHolySuitStrongType) : nullptr;
}

void ShengZhuangStrengthen::Start() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__Start_Void__Delegate", this);
    // A second call would bind the help click and set the fixed texts again, so the flag lets the
    // body run once.
    if (_started) return;
    _started = true;
    Steps::BindHelpAndTexts(*this, "ShengZhuangStrengthen");
}

void ShengZhuangStrengthen::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__ShowPad_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    // Hiding stops here and leaves the rows and the selection as they are; the next show fills and
    // selects afresh.
    if (!isShow) return;
    // The rows must be filled before the selection, which looks for the first row that holds a
    // piece.
    InitEqpList();
    SetSelectFirstItem();
}

void ShengZhuangStrengthen::InitEqpList() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__InitEqpList_Void__Delegate", this);
    Steps::InitEqpList(*this, "ShengZhuangStrengthen");
}

void ShengZhuangStrengthen::RankItem() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__RankItem_Void__Delegate", this);
    const CostLevels* levels = StrongCostCof();
    // The number of cost rows serves as the last level, which needs rows for levels 1 to N without
    // gaps. Without cost rows the last level is 0, which a slot at level 0 already reaches.
    Steps::RankItem(_equipBagitems, BagPacks::Instance().SuitEquipmentPackIndexs,
                    levels ? int64_t(levels->Count()) : 0, "ShengZhuangStrengthen");
}

// With no piece worn the selection becomes null, and SetCurrnItemPosData then returns before it
// writes anything to the view.
void ShengZhuangStrengthen::SetSelectFirstItem() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SetSelectFirstItem_Void__Delegate", this);
    Steps::SetSelectFirstItem(*this);
}

// If no row holds a piece of slot pos, the present selection stays.
void ShengZhuangStrengthen::SelectEquip(int32_t pos) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SelectEquip_Int32_Void__Delegate", this, pos);
    Steps::SelectEquip(*this, pos);
}

void ShengZhuangStrengthen::OnClickBagItem(SzStrengTempEqpItem* item) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__OnClickBagItem_SzStrengTempEqpItem_Void__Delegate", this, item);
    Steps::OnClickBagItem(*this, item);
}

// Reads the slot record anew, so calling it after a level change updates the selected piece
// without another click or click sound.
void ShengZhuangStrengthen::SetCurrnItemPosData() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SetCurrnItemPosData_Void__Delegate", this);
    Steps::SetCurrnItemPosData(*this);
}

void ShengZhuangStrengthen::SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem,
                                            const Com::Message::playerPosInfoMsg& posinfo) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SetCurrnEqpData_GuiBagItem_playerPosInfoMsg_Void__Delegate", this,
                     bagitem, &posinfo);
    if (!bagitem || !bagitem->bagItem() || !bagitem->bagItem()->ItemConfig) return;
    RankItem();
    // The rows were filled again: the cell may now hold another piece, which is the one shown.
    const BagItemPtr item = bagitem->bagItem();
    // Checked a second time because RankItem has just changed what the cells hold.
    if (!item || !item->ItemConfig) return;
    const T_base_item& cfg = *item->ItemConfig;
    const int32_t slot = Steps::PieceSlot(item->ItemConfig);
    const int32_t level = posinfo.stronglevel();
    const int32_t num = posinfo.strongnum();
    if (NowBagItem) {
        NowBagItem->SetValue(GuiBagItem::Value(item->CloneBagItem()), false);
        NowBagItem->SetSpecialNum("+" + std::to_string(level), false, false, false);
        NowBagItem->SetDownName(Text("ItemName", std::to_string(cfg.ITEM_ID)), "", true);
    }
    Pad_BuildEquipData* forge = Forge();
    if (forge) {
        // The same slot is asked twice, at its level for the left values and one level higher for
        // the next column. Each call fills a map of rates and a map of plain values, which
        // SetValueTexts joins by attribute id.
        forge->GetCurrnPosStrengthenPro(slot, level, _curnProList, _curnExternProList, &_curnAddProList);
        forge->GetCurrnPosStrengthenPro(slot, level + 1, _nextProList, _nextExternProList, &_curnAddProList);
        forge->GetCurrnPosStrengthenAddPro(slot, _addProShowList);
    } else {
        engine::LogError("ShengZhuangStrengthen: no forging data; the view shows no attributes");
        // The maps are members and still hold the attributes of the piece shown before. Once
        // empty, they leave only the score row visible.
        for (AttMap* m : {&_curnProList, &_curnExternProList, &_nextProList, &_nextExternProList}) m->Clear();
    }
    SetCurrnEqpStar(level);
    if (!PropertyList.empty()) {
        // Row 0 is kept for the score, so the attributes start at row 1 here and in SetValueTexts.
        Property& score = PropertyList[0];
        const std::string name = Text("buildequip", "arrcombpt");
        Cells::SetText(score.ProName, name);
        Cells::SetText(score.ProNextName, name);
        if (score.ProIcon) score.ProIcon->SetSpriteName("属性标志/pro_123");
        Cells::SetText(score.ProNum,
                       std::to_string(forge ? forge->GetCurrnPosEqpStrengthenCombpt(*item, slot, level) : 0));
        Cells::SetText(score.ProNextNum,
                       std::to_string(forge ? forge->GetCurrnPosEqpStrengthenCombpt(*item, slot, level + 1) : 0));
    }
    // Reset first, because the current map can have fewer attributes than the next one; those rows
    // then show 0 instead of the last piece's value.
    for (size_t i = 1; i < PropertyList.size(); ++i) Cells::SetText(PropertyList[i].ProNum, "0");
    SetValueTexts(_curnProList, _curnExternProList, false);
    SetValueTexts(_nextProList, _nextExternProList, true);
    // The next level decides the row count, so an attribute that first appears there gets a row.
    // If it has none, the current attributes count.
    const size_t n = _nextExternProList.Count() > 0 ? _nextExternProList.Count() : _curnExternProList.Count();
    // The extra 1 is the score row: with 3 attributes, rows 0 to 3 show and the rest hide.
    for (size_t i = 0; i < PropertyList.size(); ++i) Cells::Show(PropertyList[i].Obj, i < n + 1);
    // Cost rows are keyed by the level they reach, so a slot at level 4 needs row 5.
    SetNeedItem(level + 1, num);
}

// Row k (from 1) shows the k-th attribute of the value map: a rate attribute its rate, a plain
// one its rate (when it has one) and its value. The next column also names the attribute.
void ShengZhuangStrengthen::SetValueTexts(const AttMap& percent, const AttMap& values, bool next) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SetValueTexts_Dictionary_Dictionary_Boolean_Void__Delegate", this,
                     percent, values, next);
    size_t k = 1;
    // Rows are matched by position, not by attribute id, so the current and next maps must list
    // their attributes in the same order for a row to compare like with like.
    for (const auto& [att, value] : values) {
        // With 6 rows, 5 attributes fit; a sixth is logged and the loop ends.
        if (k >= PropertyList.size()) {
            engine::LogErrorF("ShengZhuangStrengthen: {} attribute rows cannot show attribute {}", PropertyList.size(),
                              att);
            break;
        }
        // The row is used up even when the attribute has no config record. It then gets empty
        // texts, and the attributes after it keep their places in both columns.
        Property& row = PropertyList[k++];
        const T_base_fighter_property* prop = Cells::FighterProperty(att, "ShengZhuangStrengthen");
        // A rate attribute missing from the rate list shows a rate of 0.
        const std::string text = prop ? Steps::AttValueText(*prop, percent.Find(att), value, 0) : std::string();
        Cells::SetText(next ? row.ProNextNum : row.ProNum, text);
        if (!next) continue;
        const std::string name = prop ? Text("buildequip", "property_" + std::to_string(prop->TYPE)) : std::string();
        Cells::SetText(row.ProName, name);
        Cells::SetText(row.ProNextName, name);
        if (row.ProIcon && prop) row.ProIcon->SetSpriteName(prop->ICON);
    }
}

// The next level is written without a look at the last level; at the last level SetMaxLeveState
// hides NextLevelObj.
void ShengZhuangStrengthen::SetCurrnEqpStar(int32_t lv) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SetCurrnEqpStar_Int32_Void__Delegate", this, lv);
    Cells::SetText(StarsLevel, "Lv." + std::to_string(lv));
    Cells::SetText(NextLevel, "Lv." + std::to_string(lv + 1));
}

// The level is the one to reach, not the slot's present one. The arguments are stored so that
// RefreshGoldAndItem can repeat the call as it is, without adding 1 again.
void ShengZhuangStrengthen::SetNeedItem(int32_t level, int32_t strongNum) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SetNeedItem_Int32_Int32_Void__Delegate", this, level, strongNum);
    _lastLevel = level;
    _lastStrongNum = strongNum;
    _moneyCan = true;
    const CostLevels* levels = StrongCostCof();
    // With 10 cost rows, a slot at level 9 asks for 10 and may go on; a slot at level 10 asks for
    // 11, and 10 < 11 turns on the last-level state.
    SetMaxLeveState(!levels || int64_t(levels->Count()) < int64_t(level));
    // Cleared before the early return below, so an item missing for the previous piece cannot
    // carry over.
    notEnoughItemId = 0;
    const T_base_strong_cost* const* found = levels ? levels->Find(level) : nullptr;
    if (!found || !*found) return;
    const T_base_strong_cost& row = **found;
    // The new level may need fewer items than the last one, so old cells are hidden first and each
    // cell in use is switched on again below.
    if (NeedItemGrid) Cells::HideChildren(NeedItemGrid, 0);
    const auto* table = LoadConfigManager::StrongCostContainer;
    const auto* groups = table && table->SplitData ? table->SplitData->GetSplitData(kHolySuitStrongType, level) : nullptr;
    if (groups) {
        for (size_t i = 0; i < groups->size(); ++i) {
            const auto& data = (*groups)[i].data;
            // A group needs an item id and a count; reading data[1] of a shorter one would run
            // past its end.
            if (data.size() < 2) {
                engine::LogErrorF("ShengZhuangStrengthen: cost group {} of level {} is no item and count; skipped", i,
                                  level);
                continue;
            }
            const int32_t id = data[0], count = data[1];
            const bool enough = UIUtility::HasEngouchItem(id, count);
            // Noted before the cell is looked up, so a missing cell does not hide the shortage
            // from OnClickStrong. Later groups overwrite it: if groups 0 and 2 are short, the id
            // of group 2 stays.
            if (!enough) notEnoughItemId = id;
            engine::Ref<GuiBagItem> cell = NeedItemGrid ? Cells::Cell(NeedItemGrid, int(i)) : engine::Ref<GuiBagItem>{};
            if (!cell) {
                engine::LogErrorF("ShengZhuangStrengthen: no cost cell {} for level {}", i, level);
                continue;
            }
            cell->SetValue(GuiBagItem::Value(id), false);
            cell->SetHaveNum(UIUtility::GetOwnItemStr(id, count, "/"), true);
            cell->gameObject()->SetActive(true);
            cell->SetSpecialNum("", false, false, false);
            cell->SetClickEffect(!enough);
        }
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t gold = role ? role->gold : 0;
    // Without role data the gold counts as 0, so a positive cost is then not affordable.
    _moneyCan = gold >= int64_t(row.COST_MONEY);
    Cells::SetText(NeedGold, std::string(_moneyCan ? UIConst::Font_C7 : UIConst::Font_C17) +
                                 std::to_string(row.COST_MONEY));
    // Laid out after the loop, when it is settled which cells are shown.
    if (NeedItemGrid) Cells::Reposition(NeedItemGrid);
    Cells::SetText(OddsLab, common::StringFormat::Format(Text("buildstrengthen", "succodds"), row.RATE / 10));
}

// Sets each object in both directions, so going from a piece at the last level to a lower one
// brings the cost, odds and next column back.
void ShengZhuangStrengthen::SetMaxLeveState(bool isMax) {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__SetMaxLeveState_Boolean_Void__Delegate", this, isMax);
    if (NeedItemGrid) NeedItemGrid->gameObject()->SetActive(!isMax);
    Cells::Show(OddsLab, !isMax);
    Cells::Show(StrengthenBtn, !isMax);
    Cells::Show(NextLevelObj, !isMax);
    for (Property& p : PropertyList) {
        Cells::Show(p.ProNextNum, !isMax);
        Cells::Show(p.ProNextName, !isMax);
    }
    Cells::Show(MaxDesLab, isMax);
}

void ShengZhuangStrengthen::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__RefreshGoldAndItem_Void__Delegate", this);
    SetNeedItem(_lastLevel, _lastStrongNum);
}

void ShengZhuangStrengthen::OnClickStrong() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__OnClickStrong_Void__Delegate", this);
    if (!_currnBagItem || !Steps::Config(_currnBagItem.get())) return;
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Gold comes before items: when both are short, only the gold box opens. This branch returns
    // without the click sound.
    if (!_moneyCan) {
        if (tips && tips->ToolBuyGold)
            if (auto* tool = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) tool->Show(true);
        return;
    }
    // 0 means that no item is short, so it cannot serve as an item id here.
    if (notEnoughItemId != 0) {
        if (tips) tips->ShowBuyAttrTipPad(true, notEnoughItemId, true, nullptr);
    } else {
        // The request names the slot, not the piece. No level is raised here; the view keeps its
        // values until its data is set again.
        CServicesBuildEquip::SendBlacksmithStrong(kHolySuitStrongType, _currnBagItem->EqpPos(), 0);
    }
    ClickSound();
}

void ShengZhuangStrengthen::OnClickHelp() {
    CORV_HOTFIX_HOOK(void, "__ShengZhuangStrengthen__OnClickHelp_Object_Void__Delegate", this);
    Steps::ShowHelp(helpTip, "shengZhuangQhHelp");
}
