/*
 * Shows what strengthening a piece by one level would change and cost. SetCurrnEqpData is the
 * entry: it takes the level from posinfo, fills the attribute maps for that level and the next
 * from the forging data, draws the rows and the extra-attribute labels from them, and ends with
 * SetNeedItem for the next level. SetNeedItem also decides whether the page is in its last-level
 * state, and it remembers its arguments so that RefreshGoldAndItem can redraw the cost alone. The
 * maps are members, so they have to be filled before FillAttColumn and SetZhuiJiaRroShow run.
 */
#include "features/equip/forge/StrengthenPanle.h"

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
#include "features/equip/EquipConst.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "features/equip/forge/ForgeEffect.h"
#include "features/equip/forge/ForgePageCells.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using Cells = ForgePageCells;

CORV_TYPE(StrengthenPanle, engine::Behaviour, Field("StarsLevel", &StrengthenPanle::StarsLevel),
          Field("NowBagItem", &StrengthenPanle::NowBagItem), Field("NeedGold", &StrengthenPanle::NeedGold),
          Field("AddProLabs", &StrengthenPanle::AddProLabs), Field("OddsLab", &StrengthenPanle::OddsLab),
          Field("BaoDiLab", &StrengthenPanle::BaoDiLab), Field("MaxDesLab", &StrengthenPanle::MaxDesLab),
          Field("StrengthenBtn", &StrengthenPanle::StrengthenBtn),
          Field("NeedItemGrid", &StrengthenPanle::NeedItemGrid),
          Field("PropertyList", &StrengthenPanle::PropertyList), Field("desText", &StrengthenPanle::desText),
          Field("NeedGoldObj", &StrengthenPanle::NeedGoldObj), Field("MaxLevelTex", &StrengthenPanle::MaxLevelTex));

namespace {

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// Null stands for both a missing table and a table without this cost type; SetNeedItem treats
// either as the last level.
const common::OrderedMap<int32_t, const T_base_strong_cost*>* CostLevels() {
    const auto* table = LoadConfigManager::StrongCostContainer;
    return table ? table->dictType.Find(StrengthenPanle::kCostType) : nullptr;
}

}  // namespace

void StrengthenPanle::Awake() {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__Awake_Void__Delegate", this);
    // On activation: the panel fills the page in the same frame it shows it.
    for (size_t i = 0; i < desText.size(); ++i)
        Cells::SetText(desText[i], Text("buildstrengthen", "destext_" + std::to_string(i)));
    Cells::SetText(MaxDesLab, Text("buildupgrade", "levelmaxdes"));
    if (_effObj || !NowBagItem) return;
    engine::Ref<StrengthenPanle> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (self && eff) self->_effObj = eff;
    });
}

void StrengthenPanle::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__OnDestroy_Void__Delegate", this);
    ForgeEffect::Cancel(addTimerId);
}

void StrengthenPanle::SetActive(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__SetActive_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
    ForgeEffect::Hide(_effObj);
}

void StrengthenPanle::SetCurrnEqpData(engine::Ref<GuiBagItem> bagitem,
                                      const Com::Message::playerPosInfoMsg& posinfo) {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__SetCurrnEqpData_GuiBagItem_playerPosInfoMsg_Void__Delegate", this,
                     bagitem, posinfo);
    if (!bagitem || !bagitem->bagItem() || !bagitem->bagItem()->ItemConfig) return;
    const BagItemPtr& piece = bagitem->bagItem();
    const int32_t slot = EquipConst::GetEquipSvrPosBySubType(piece->ItemConfig->SUB_TYPE);
    const int32_t level = posinfo.stronglevel();
    const int32_t strongNum = posinfo.strongnum();
    if (NowBagItem) {
        NowBagItem->SetValue(GuiBagItem::Value(piece->CloneBagItem()), false);
        NowBagItem->SetEquipLevel(level, 1);
        NowBagItem->SetDownName(Text("ItemName", std::to_string(piece->ItemConfig->ITEM_ID)), "", true);
    }
    int32_t curScore = 0, nextScore = 0;
    if (auto* forge = PadDataManager::Get<Pad_BuildEquipData>("BuildEquip")) {
        forge->GetCurrnPosStrengthenPro(slot, level, _curnProList, _curnExternProList, nullptr);
        forge->GetCurrnPosStrengthenPro(slot, level + 1, _nextProList, _nextExternProList, nullptr);
        forge->GetCurrnPosStrengthenAddPro(slot, _addProShowList);
        curScore = forge->GetCurrnPosEqpStrengthenCombpt(*piece, slot, level);
        nextScore = forge->GetCurrnPosEqpStrengthenCombpt(*piece, slot, level + 1);
    } else {
        engine::LogError("StrengthenPanle: no forging data; the page shows no attributes");
        // The lists are members and may still hold the last piece's values; clearing them keeps
        // those from being drawn for this one.
        _curnProList.Clear();
        _curnExternProList.Clear();
        _nextProList.Clear();
        _nextExternProList.Clear();
        _addProShowList.Clear();
    }
    SetCurrnEqpStar(level);
    SetZhuiJiaRroShow(level);
    struct Head {
        const char* key;
        const char* icon;
        int32_t now, next;
    };
    // These two rows are fixed: level and score, now and next. At level 7 the level row reads 7
    // and 8.
    const Head heads[] = {{"arrlevel", "属性标志/pro_29", level, level + 1},
                          {"arrcombpt", "属性标志/pro_123", curScore, nextScore}};
    for (size_t i = 0; i < 2 && i < PropertyList.size(); ++i) {
        Property& p = PropertyList[i];
        const std::string name = Text("buildequip", heads[i].key);
        Cells::SetText(p.ProName, name);
        Cells::SetText(p.ProNextName, name);
        if (p.ProIcon) p.ProIcon->SetSpriteName(heads[i].icon);
        Cells::SetText(p.ProNum, std::to_string(heads[i].now));
        Cells::SetText(p.ProNextNum, std::to_string(heads[i].next));
    }
    // A row that only the next level has is not reached by the first pass below, so it starts at
    // 0. If the current level gives no attributes and the next gives three, those three rows read
    // 0 against the coming values.
    for (size_t i = kFirstAttRow; i < PropertyList.size(); ++i) Cells::SetText(PropertyList[i].ProNum, "0");
    // The current level goes first. Both passes write names and icons, so where both reach a row,
    // those of the next level stay.
    FillAttColumn(_curnExternProList, _curnProList, false);
    FillAttColumn(_nextExternProList, _nextProList, true);
    // Past the last level the next part is empty and the rows follow the current level.
    const size_t count = _nextExternProList.Count() > 0 ? _nextExternProList.Count() : _curnExternProList.Count();
    for (size_t i = 0; i < PropertyList.size(); ++i) Cells::Show(PropertyList[i].Obj, i < count + kFirstAttRow);
    SetNeedItem(level + 1, strongNum);
}

// Writes one column of the attribute rows in the order of externList; proList is only searched for
// the matching share. The two columns line up by position, so the lists of both levels need the
// same attribute order for a row to compare like with like.
void StrengthenPanle::FillAttColumn(const AttMap& externList, const AttMap& proList, bool next) {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__FillAttColumn_Dictionary_Dictionary_Boolean_Void__Delegate", this,
                     externList, proList, next);
    size_t row = kFirstAttRow;
    for (const auto& [att, added] : externList) {
        if (row >= PropertyList.size()) {
            engine::LogErrorF("StrengthenPanle: {} attribute rows cannot show attribute {}", PropertyList.size(), att);
            break;
        }
        // The row is taken before the lookup, so an unknown attribute uses up its place and later
        // ones stay opposite their counterparts in the other column.
        Property& p = PropertyList[row++];
        const T_base_fighter_property* prop = Cells::FighterProperty(att, "StrengthenPanle");
        if (!prop) {
            // The row stays empty; the others are still drawn.
            Cells::SetText(next ? p.ProNextNum : p.ProNum, "");
            continue;
        }
        std::string text;
        // A rate attribute shows its formatted value alone. Others put the proList share first
        // when there is one: a share of 5 and an added 120 give the formatted 5 followed by +120,
        // and without a share just +120.
        if (prop->IS_RATE != 0) {
            text = "+" + UIUtility::GetAttStrByData(prop, float(added), false);
        } else {
            if (const int32_t* pct = proList.Find(att)) text = "+" + UIUtility::GetAttStrByData(prop, float(*pct), true);
            text += "+" + std::to_string(added);
        }
        Cells::SetText(next ? p.ProNextNum : p.ProNum, text);
        const std::string name = Cells::AttName(*prop);
        Cells::SetText(p.ProName, name);
        Cells::SetText(p.ProNextName, name);
        if (p.ProIcon) p.ProIcon->SetSpriteName(prop->ICON);
    }
}

void StrengthenPanle::SetCurrnEqpStar(int32_t lv) {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__SetCurrnEqpStar_Int32_Void__Delegate", this, lv);
    Cells::SetText(StarsLevel, std::to_string(lv));
}

void StrengthenPanle::SetZhuiJiaRroShow(int32_t curLeve) {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__SetZhuiJiaRroShow_Int32_Void__Delegate", this, curLeve);
    size_t i = 0;
    for (const auto& [threshold, atts] : _addProShowList) {
        if (i >= AddProLabs.size()) {
            engine::LogErrorF("StrengthenPanle: {} extra-attribute labels cannot show level {}", AddProLabs.size(),
                              threshold);
            break;
        }
        arrname.clear();
        bool first = true;
        for (const auto& [att, value] : atts) {
            const T_base_fighter_property* prop = Cells::FighterProperty(att, "StrengthenPanle");
            if (!prop) continue;
            if (!first) arrname += " ";
            first = false;
            arrname += prop->NAME;
            arrname += "+" + UIUtility::GetAttStrByData(prop, float(value), false);
        }
        // UILabel colour tags: grey while the level is below the threshold, green from the
        // threshold on. At level 7, threshold 5 is green and threshold 10 is grey; at level 10
        // both are green.
        const char* colour = curLeve < threshold ? "[6d6d6d]" : "[198f4e]";
        Cells::SetText(AddProLabs[i++],
                       colour + common::StringFormat::Format(Text("buildstrengthen", "addpro"), threshold, arrname));
    }
}

void StrengthenPanle::SetNeedItem(int32_t level, int32_t strongNum) {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__SetNeedItem_Int32_Int32_Void__Delegate", this, level, strongNum);
    // Reset before the early return, so a level with no cost row does not keep the id of the
    // previous one.
    BuyTpid = 0;
    _lastLevel = level;
    _lastStrongNum = strongNum;
    const auto* levels = CostLevels();
    // The level passed in is the target, so running past the table means the piece is at its last
    // level. With 20 levels, a target of 20 still has a cost and 21 does not. Levels are counted
    // here, not looked up, so this relies on them running from 1 without gaps. The casts keep the
    // comparison signed.
    SetMaxLeveState(!levels || int64_t(levels->Count()) < int64_t(level));
    const T_base_strong_cost* const* found = levels ? levels->Find(level) : nullptr;
    if (!found || !*found) return;
    const T_base_strong_cost& row = **found;
    // Hidden first, so that a cost with fewer materials than the last one leaves no old cells
    // visible.
    Cells::HideChildren(NeedItemGrid, 0);
    needItem.clear();
    const auto* table = LoadConfigManager::StrongCostContainer;
    const StrongConstData::Groups* groups =
        table && table->SplitData ? table->SplitData->GetSplitData(kCostType, level) : nullptr;
    if (groups) {
        int cell = 0;
        for (const ConfigStringDataBase& group : *groups) {
            // Item id and count are read from places 0 and 1. The test comes before the cell index
            // moves on, so a skipped group leaves no gap between the others.
            if (group.data.size() < 2) {
                engine::LogErrorF("StrengthenPanle: a cost group of level {} holds no item and count; skipped", level);
                continue;
            }
            engine::Ref<GuiBagItem> c = Cells::Cell(NeedItemGrid, cell++);
            if (!c) {
                engine::LogErrorF("StrengthenPanle: no material cell for item {} of level {}", group.data[0], level);
                continue;
            }
            if (BagItemPtr need = Cells::FillMaterial(*c, group.data[0], group.data[1], BuyTpid))
                needItem.push_back(std::move(need));
        }
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t gold = role ? role->gold : 0;
    MoneyCan = gold >= int64_t(row.COST_MONEY);
    Cells::SetText(NeedGold, std::string(Cells::Colour(MoneyCan)) + std::to_string(row.COST_MONEY));
    Cells::Reposition(NeedItemGrid);
    // RATE is ten times the number shown: 850 reads as 85.
    Cells::SetText(OddsLab, common::StringFormat::Format(Text("buildstrengthen", "succodds"), row.RATE / 10));
    // Below 1 there is no limit to count towards, and the line is emptied. Otherwise the remainder
    // is shown: a limit of 10 with strongNum 3 gives 7.
    if (row.LIMINT_NUM < 1)
        Cells::SetText(BaoDiLab, "");
    else
        Cells::SetText(BaoDiLab,
                       common::StringFormat::Format(Text("buildstrengthen", "succbaodi"), row.LIMINT_NUM - strongNum));
}

// Each element is set in both directions, so a piece below the last level brings back what an
// earlier piece at the last level had hidden.
void StrengthenPanle::SetMaxLeveState(bool isMax) {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__SetMaxLeveState_Boolean_Void__Delegate", this, isMax);
    if (NeedItemGrid) NeedItemGrid->gameObject()->SetActive(!isMax);
    Cells::Show(OddsLab, !isMax);
    Cells::Show(StrengthenBtn, !isMax);
    Cells::Show(BaoDiLab, !isMax);
    Cells::Show(NeedGoldObj, !isMax);
    // Only the next side and the arrow go, in every row including level and score; the current
    // values stay readable.
    for (Property& p : PropertyList) {
        Cells::Show(p.ProNextName, !isMax);
        Cells::Show(p.ProNextNum, !isMax);
        Cells::Show(p.Arrw, !isMax);
    }
    Cells::Show(MaxDesLab, isMax);
    Cells::Show(MaxLevelTex, isMax);
}

// Repeats only the cost part with the stored target level, for when gold or materials have
// changed; the attributes are not computed again.
void StrengthenPanle::RefreshGoldAndItem() {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__RefreshGoldAndItem_Void__Delegate", this);
    SetNeedItem(_lastLevel, _lastStrongNum);
}

void StrengthenPanle::PlaySuccEff() {
    CORV_HOTFIX_HOOK(void, "__StrengthenPanle__PlaySuccEff_Void__Delegate", this);
    // A loaded effect is replayed at once. Otherwise one is loaded here and played from the
    // callback, so the success still shows if the load from Awake has not finished.
    if (_effObj) {
        ForgeEffect::Replay(_effObj, addTimerId);
        return;
    }
    if (!NowBagItem) return;
    engine::Ref<StrengthenPanle> self(this);
    ForgeEffect::Load(NowBagItem->transform(), [self](engine::Ref<engine::GameObject> eff) {
        if (!self || !eff) return;
        self->_effObj = eff;
        ForgeEffect::Replay(eff, self->addTimerId);
    });
}
