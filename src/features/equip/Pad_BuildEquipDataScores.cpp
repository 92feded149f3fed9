// The forging scores: what upgrade, strengthen, gems and refine give a slot, as attribute maps
// and combat-power scores, the whole-body sums, the level counts and the strengthen chain level.
#include <string>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_equipment_chain_pro.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_levelup_pro.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_strong_pro.h"
#include "engine/Log.h"
#include "features/equip/BuildEquipHooks.h"
#include "features/equip/EquipConst.h"
#include "features/equip/ForgeText.h"
#include "features/equip/Pad_BuildEquipData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"

namespace {

using AttMap = Pad_BuildEquipData::AttMap;

// The chain table's key for strengthen rows, the same value as EquipChain::kStrengthenKind.
// GetStrengthenChainLevel and the chain panel both look it up in
// LoadConfigManager::ChainContainer, so the two must change together.
constexpr int32_t kChainStrengthenType = 2;
// How many worn pieces must reach a row's MIN_LEVEL before that chain level counts.
constexpr int32_t kChainPieces = 6;

// Calls f(attribute, value) for each "attribute,value" entry of one ";"-list. Entries shorter
// than two characters are empty or a lone number; one without its value is logged and skipped.
template <class F>
void ForEachAtt(std::string_view text, const char* what, F&& f) {
    if (text.empty()) return;
    forge_text::ForEachPiece(text, ';', [&](std::string_view entry) {
        if (entry.size() < 2) return;
        const size_t comma = entry.find(',');
        if (comma == std::string_view::npos) {
            engine::LogErrorF("{}: attribute entry \"{}\" has no value; skipped", what, std::string(entry));
            return;
        }
        // The attribute is the text before the first comma and the value is field 1 of the whole
        // entry, so "7,120" calls f(7, 120).
        f(forge_text::Int(entry.substr(0, comma)), forge_text::Int(forge_text::Field(entry, 1)));
    });
}

// The combat power of an attribute text, every "|" group counted, at rate 1.
int32_t EquipScore(std::string_view text) {
    // One running total spans every group. Each entry is scored by itself, so an attribute named
    // in two groups counts twice.
    int32_t sum = 0;
    forge_text::ForEachPiece(text, '|', [&](std::string_view group) {
        ForEachAtt(group, "equipment score", [&](int32_t att, int32_t value) {
            sum += UIUtility::GetOneAttCombtp(att, value);
        });
    });
    return sum;
}

// The forging slot of a worn piece, derived from its config's SUB_TYPE. A piece without a config
// row gives slot 0, which callers then look up like any other slot.
int32_t SlotOf(const BagItem& piece) {
    return piece.ItemConfig ? EquipConst::GetEquipSvrPosBySubType(piece.ItemConfig->SUB_TYPE) : 0;
}

// Null when the item table is not loaded, so a caller needs only one check for both a missing
// table and a missing row.
const T_base_item* ItemRow(int32_t id) {
    const auto* items = LoadConfigManager::ItemContainer;
    return items ? items->GetItemData(id) : nullptr;
}

// The sum of one figure over every worn piece (0 without the bag's worn pack).
template <class F>
int32_t SumOverWorn(F&& figure) {
    const auto* worn = BuildEquipHooks::Worn();
    if (!worn) return 0;
    int32_t sum = 0;
    // Null entries in the pack are skipped before figure is called, so the callbacks may take the
    // piece by reference.
    for (const auto& [id, piece] : *worn)
        if (piece) sum += figure(*piece);
    return sum;
}

}  // namespace

// Fills externList with the upgrade attributes a slot has gained up to level. Each row holds a
// gain per level for a range of levels, so its values are multiplied by the number of levels
// reached inside that range and summed over all rows. The output is cleared first and stays empty
// when the slot has no rows.
void Pad_BuildEquipData::GetEqpUpLevelProData(int32_t eqppos, int32_t level, AttMap& externList) const {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__GetEqpUpLevelProData_Int32_Int32_Dictionary_Void__Delegate", this,
                     eqppos, level, &externList);
    externList.Clear();
    const auto* table = LoadConfigManager::LevelUpProContainer;
    const auto* rows = table ? table->dict.Find(eqppos) : nullptr;
    if (!rows) return;
    for (const auto& [id, row] : *rows) {
        if (!row || row->STRONG_LEVEL_MIN > level) continue;
        // Both ends of the range count. For a row covering 11 to 20, level 15 gives 15 + 1 - 11 =
        // 5 levels and level 25 gives 20 - 11 + 1 = 10, so a value of 3 adds 15 or 30.
        const int32_t n = row->STRONG_LEVEL_MAX < level ? row->STRONG_LEVEL_MAX - row->STRONG_LEVEL_MIN + 1
                                                        : level + 1 - row->STRONG_LEVEL_MIN;
        // A row whose maximum lies below its minimum counts negatively, as the table gives it;
        // the table is at fault, so it is reported.
        if (n < 0)
            engine::LogErrorF("属性计算错误！！！！！！！ upgrade row {} of slot {}: maximum {} below minimum {}", row->ID,
                              eqppos, row->STRONG_LEVEL_MAX, row->STRONG_LEVEL_MIN);
        ForEachAtt(row->EXTERN_PRO, "upgrade row", [&](int32_t att, int32_t value) {
            externList.GetOrAdd(att) += value * n;
        });
    }
}

// Reads three attribute sets from the slot's strengthen rows. proList and externProList come from
// the row of exactly this level, while zhuiJiaProList, when given, adds up CLIENT_PRO over every
// row up to and including it. The first two are cleared here but the third is not: it is added to,
// so a caller wanting only this slot's figures must pass it empty.
void Pad_BuildEquipData::GetCurrnPosStrengthenPro(int32_t eqppos, int32_t level, AttMap& proList,
                                                  AttMap& externProList, AttMap* zhuiJiaProList) const {
    CORV_HOTFIX_HOOK(void,
                     "__Pad_BuildEquipData__GetCurrnPosStrengthenPro_Int32_Int32_Dictionary_Dictionary_Dictionary_"
                     "Void__Delegate",
                     this, eqppos, level, &proList, &externProList, zhuiJiaProList);
    proList.Clear();
    externProList.Clear();
    const auto* table = LoadConfigManager::StrongProContainer;
    const auto* rows = table ? table->dict.Find(eqppos) : nullptr;
    if (!rows) return;
    if (const auto* at = rows->Find(level); at && *at) {
        // TryAdd keeps the first value when an attribute is listed twice in the row; it does not
        // sum them.
        ForEachAtt((*at)->PRO, "strengthen row", [&](int32_t att, int32_t value) { proList.TryAdd(att, value); });
        ForEachAtt((*at)->EXTERN_POS, "strengthen row",
                   [&](int32_t att, int32_t value) { externProList.TryAdd(att, value); });
    }
    if (!zhuiJiaProList) return;
    for (const auto& [lv, row] : *rows) {
        // Tested on the row's own STRONG_LEVEL rather than the map key, so the sum does not depend
        // on the order of the rows.
        if (!row || row->STRONG_LEVEL > level) continue;
        ForEachAtt(row->CLIENT_PRO, "strengthen row",
                   [&](int32_t att, int32_t value) { zhuiJiaProList->GetOrAdd(att) += value; });
    }
}

// Groups the extra attributes by the strengthen level that grants them, unlike
// GetCurrnPosStrengthenPro, which sums them up to one level. Rows with an empty CLIENT_PRO create
// no level entry.
void Pad_BuildEquipData::GetCurrnPosStrengthenAddPro(int32_t eqppos, LevelAttMap& addProList) const {
    CORV_HOTFIX_HOOK(void, "__Pad_BuildEquipData__GetCurrnPosStrengthenAddPro_Int32_Dictionary_Void__Delegate", this,
                     eqppos, &addProList);
    addProList.Clear();
    const auto* table = LoadConfigManager::StrongProContainer;
    const auto* rows = table ? table->dict.Find(eqppos) : nullptr;
    if (!rows) return;
    for (const auto& [lv, row] : *rows) {
        if (!row || row->CLIENT_PRO.empty()) continue;
        ForEachAtt(row->CLIENT_PRO, "strengthen row", [&](int32_t att, int32_t value) {
            // Set overwrites, so for an attribute repeated within one level the later value
            // stands.
            addProList.GetOrAdd(row->STRONG_LEVEL).Set(att, value);
        });
    }
}

// Finds the row whose level range, both ends included, contains level. Where ranges overlap, the
// first row in table order wins; null means that the slot has no rows or that none covers the
// level.
const T_base_huancai* Pad_BuildEquipData::GetHuanCaisCofByPosLv(int32_t pos, int32_t level) const {
    CORV_HOTFIX_HOOK(const T_base_huancai*, "__Pad_BuildEquipData__GetHuanCaisCofByPosLv_Int32_Int32_T_base_huancai__Delegate",
                     this, pos, level);
    const auto* table = LoadConfigManager::HuanCaiContainer;
    const auto* rows = table ? table->dicts.Find(pos) : nullptr;
    if (!rows) return nullptr;
    for (const T_base_huancai* row : *rows)
        if (row && row->MIN_LEVEL <= level && level <= row->MAX_LEVEL) return row;
    return nullptr;
}

// Works through the member map _externPro, which GetCurrnPosEqpStrengthenCombpt also overwrites.
// The contents are valid only until the next of these calls, so keep the returned score and not
// the map.
int32_t Pad_BuildEquipData::GetCurrnPosEqpUpLevelCombpt(int32_t pos, int32_t posLevel) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetCurrnPosEqpUpLevelCombpt_Int32_Int32_Int32__Delegate", this, pos,
                     posLevel);
    GetEqpUpLevelProData(pos, posLevel, _externPro);
    return UIUtility::GetEqpCpmbpt(&_externPro);
}

// Scores a slot's strengthening for the given piece. It starts from the level's flat attributes,
// raises each by a per-mille share of the piece's own base value, adds the accumulated extras and
// scores the result. With flat 40, a rate of 100 and a base of 250, the share is 25 and the
// attribute becomes 65; an extra of 10 makes it 75.
int32_t Pad_BuildEquipData::GetCurrnPosEqpStrengthenCombpt(const BagItem& bagitem, int32_t eqppos, int32_t posLevel) {
    CORV_HOTFIX_HOOK(int32_t,
                     "__Pad_BuildEquipData__GetCurrnPosEqpStrengthenCombpt_BagItem_Int32_Int32_Int32__Delegate", this,
                     &bagitem, eqppos, posLevel);
    _externPro.Clear();
    _Pro.Clear();
    // This clear is required: GetCurrnPosStrengthenPro adds to the map without emptying it, so the
    // previous slot's extras would otherwise be carried into this score.
    _addPro.Clear();
    AttMap base;
    if (bagitem.ItemConfig) {
        std::string_view pro = bagitem.ItemConfig->PRO;
        // Only the first "|" group serves as the base. Without a "|", find returns npos and substr
        // keeps the whole text.
        pro = pro.substr(0, pro.find('|'));
        ForEachAtt(pro, "item attributes", [&](int32_t att, int32_t value) { base.TryAdd(att, value); });
    }
    GetCurrnPosStrengthenPro(eqppos, posLevel, _Pro, _externPro, &_addPro);
    for (const auto& [att, permille] : _Pro) {
        int32_t* flat = _externPro.Find(att);
        const int32_t* b = base.Find(att);
        // A share needs both a flat entry to add to and a base value to be taken from. A rate that
        // lacks either one has no effect on the score.
        if (!flat || !b) continue;
        // The share is a double quotient of the float per mille (650 of 180 is 117, not 116).
        *flat += static_cast<int32_t>(static_cast<double>(static_cast<float>(permille)) / 1000.0 *
                                      static_cast<double>(static_cast<float>(*b)));
    }
    // Extras raise attributes already present in _externPro and never insert new ones; an extra
    // for any other attribute is left out of the score.
    for (const auto& [att, value] : _addPro)
        if (int32_t* flat = _externPro.Find(att)) *flat += value;
    return UIUtility::GetEqpCpmbpt(&_externPro);
}

// Adds up the attributes of all gems set in the slot in one map, then scores that map once.
// Returns 0 for a slot without a record.
int32_t Pad_BuildEquipData::GetCurrnPosEqpStoneCombpt(int32_t eqppos) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetCurrnPosEqpStoneCombpt_Int32_Int32__Delegate", this, eqppos);
    const PosInfo* rec = _equipPosData.Find(eqppos);
    if (!rec) return 0;
    const auto* cuiqu = LoadConfigManager::StoneCuiQuContainer;
    AttMap sum;
    forge_text::ForEachPiece(rec->beset(), ';', [&](std::string_view entry) {
        // An entry needs at least three fields to count as a gem. Field 0 is the gem's item id and
        // field 1 the key of its extraction row.
        if (forge_text::FieldCount(entry) <= 2) return;
        const T_base_item* gem = ItemRow(forge_text::Int(forge_text::Field(entry, 0)));
        if (!gem || gem->PRO.empty()) return;
        const auto* bonusRow = cuiqu ? cuiqu->dict.Get(forge_text::Int(forge_text::Field(entry, 1))) : nullptr;
        ForEachAtt(gem->PRO, "gem attributes", [&](int32_t att, int32_t value) {
            // Without an extraction row the gem gives its plain values.
            if (!bonusRow) {
                sum.GetOrAdd(att) += value;
                return;
            }
            // The bonus is a per-mille rate matched by attribute, with the fraction cut off for
            // each gem: a value of 200 at a bonus of 150 adds 200 + 30 = 230.
            ForEachAtt(bonusRow->PRO, "extraction row", [&](int32_t bonusAtt, int32_t bonus) {
                if (bonusAtt != att) return;
                sum.GetOrAdd(att) +=
                    value + static_cast<int32_t>(static_cast<double>(static_cast<float>(value * bonus)) / 1000.0);
            });
        });
    });
    return UIUtility::GetEqpCpmbpt(&sum);
}

// Scores what belongs to the piece itself and not to its slot: the config attributes, the two
// attribute maps it carries, and the TIZHEN_PRO and HUANCAI_PRO texts when its own fields select
// them. A null piece or one without a config row scores 0.
int32_t Pad_BuildEquipData::GetCurrnEqpBaseCombpt(const BagItem* eqp) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetCurrnEqpBaseCombpt_EquipmentItem_Int32__Delegate", this, eqp);
    if (!eqp || !eqp->ItemConfig) return 0;
    const T_base_item& row = *eqp->ItemConfig;
    int32_t score = row.PRO.empty() ? 0 : EquipScore(row.PRO);
    for (const auto& p : eqp->gHuaProMsg)
        if (p.Value != 0) score += UIUtility::GetOneAttCombtp(p.Key, p.Value);
    for (const auto& p : eqp->addProMapMsg)
        if (p.Value != 0) score += UIUtility::GetOneAttCombtp(p.Key, p.Value);
    if (eqp->Tizhen == 1) score += EquipScore(row.TIZHEN_PRO);
    // Here the table is read through dict, by row id, whereas GetHuanCaisCofByPosLv reads dicts,
    // by slot. An id of 0 means none.
    if (eqp->HuanCaiId != 0)
        if (const auto* table = LoadConfigManager::HuanCaiContainer)
            if (const T_base_huancai* hc = table->dict.Get(eqp->HuanCaiId); hc && !hc->HUANCAI_PRO.empty())
                score += EquipScore(hc->HUANCAI_PRO);
    return score;
}

// The level comes from the slot's record and not from the piece. Every piece reuses the shared
// map, which works because each score is reduced to a number before the next piece starts.
int32_t Pad_BuildEquipData::GetAllBodyEqpUplevelCombpt() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetAllBodyEqpUplevelCombpt_Int32__Delegate", this);
    return SumOverWorn([this](const BagItem& piece) {
        const int32_t pos = SlotOf(piece);
        return GetCurrnPosEqpUpLevelCombpt(pos, GetPosInfo(pos).level());
    });
}

int32_t Pad_BuildEquipData::GetAllBodyEqpStrengthenCombpt() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetAllBodyEqpStrengthenCombpt_Int32__Delegate", this);
    return SumOverWorn([this](const BagItem& piece) {
        const int32_t pos = SlotOf(piece);
        // The piece is passed along with its slot because the per-mille shares are taken from its
        // own base attributes.
        return GetCurrnPosEqpStrengthenCombpt(piece, pos, GetPosInfo(pos).stronglevel());
    });
}

int32_t Pad_BuildEquipData::GetAllBodyEqpStoneCombpt() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetAllBodyEqpStoneCombpt_Int32__Delegate", this);
    return SumOverWorn([this](const BagItem& piece) { return GetCurrnPosEqpStoneCombpt(SlotOf(piece)); });
}

int32_t Pad_BuildEquipData::GetAllBodyEqpLianHuaCombpt() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetAllBodyEqpLianHuaCombpt_Int32__Delegate", this);
    return SumOverWorn([this](const BagItem& piece) {
        int32_t sum = 0;
        const PosInfo rec = GetPosInfo(SlotOf(piece));  // held: the loop walks its attributes
        for (const auto& p : rec.succinctpro())
            if (p.value() != 0) sum += UIUtility::GetOneAttCombtp(p.pro(), p.value());
        return sum;
    });
}

int32_t Pad_BuildEquipData::GetAllBodyEqpBaseCombpt() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetAllBodyEqpBaseCombpt_Int32__Delegate", this);
    return SumOverWorn([this](const BagItem& piece) { return GetCurrnEqpBaseCombpt(&piece); });
}

// Counts instead of summing: each worn piece contributes 1 or 0 to SumOverWorn. The threshold is
// inclusive, and a piece whose slot has no record counts 0 even for level 0.
int32_t Pad_BuildEquipData::GetEquipMentUpLevelNum(int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetEquipMentUpLevelNum_Int32_Int32__Delegate", this, level);
    return SumOverWorn([this, level](const BagItem& piece) {
        const PosInfo* rec = _equipPosData.Find(SlotOf(piece));
        return rec && rec->level() >= level ? 1 : 0;
    });
}

int32_t Pad_BuildEquipData::GetEquipMentStrengthenLevelNum(int32_t level) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetEquipMentStrengthenLevelNum_Int32_Int32__Delegate", this,
                     level);
    return SumOverWorn([this, level](const BagItem& piece) {
        const PosInfo* rec = _equipPosData.Find(SlotOf(piece));
        return rec && rec->stronglevel() >= level ? 1 : 0;
    });
}

// Returns the LEVEL of the last row, in the table's order, whose MIN_LEVEL is reached by enough
// pieces, or 0 if none is. With rows LEVEL 1 at 5 and LEVEL 2 at 10, six pieces at 10, 10, 10, 10,
// 10 and 9 give only five for the second row, so the result is 1.
int32_t Pad_BuildEquipData::GetStrengthenChainLevel() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_BuildEquipData__GetStrengthenChainLevel_Int32__Delegate", this);
    const auto* table = LoadConfigManager::ChainContainer;
    const auto* rows = table ? table->dict.Find(kChainStrengthenType) : nullptr;
    if (!rows) return 0;
    int32_t result = 0;
    // There is no early exit and no maximum: a later matching row replaces an earlier one, so the
    // result relies on the rows being in ascending order.
    for (const auto& [lv, row] : *rows)
        if (row && GetEquipMentStrengthenLevelNum(row->MIN_LEVEL) >= kChainPieces) result = row->LEVEL;
    return result;
}
