// The role panel data's part for the attribute and add-point pages: attribute lists, the
// automatic point allocation, the detail table, the advancement steps and the be-stronger
// limits. A lookup the tables cannot answer ends the operation with a logged error and keeps
// what was built before it.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/ExtensionMethods.h"
#include "common/NumberFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/role/RoleLinks.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "net/CServicesPlayer.h"
#include "ui/FeaturePadCalls.h"
#include "ui/GUIManager.h"
#include "ui/tips/TipServices.h"
#include "world/entity/PlayerManager.h"

namespace {

// Rows are keyed by the id written in decimal, so id 3 is looked up as "3". Callers must expect
// null, which also stands for a table that is not loaded, and decide for themselves whether that
// skips one property or ends the whole operation.
const T_base_fighter_property* PropertyRow(int32_t id) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// The cast checks the pad's run-time type: the result is null when there is no GUI manager, when
// the bag pad is empty, or when the pad does not implement BagRolePageCalls. A caller has to test
// it before use.
BagRolePageCalls* BagPages() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? dynamic_cast<BagRolePageCalls*>(gui->pad_Bag.get()) : nullptr;
}

// The allocation columns in result order: strength, agility, constitution, intelligence,
// spirit, luck.
struct Column {
    // A pointer to member lets one loop over kColumns read the same columns from whichever table
    // row it is given, as in r->*c.field.
    int32_t T_base_add_att_point::*field;
    // The key under which AutoAddAttPoint reports the points of this column.
    int32_t attId;
};
constexpr Column kColumns[] = {
    {&T_base_add_att_point::LD, RoleInfoConst::PROPERTY_INT_STR},
    {&T_base_add_att_point::SF, RoleInfoConst::PROPERTY_INT_AGL},
    {&T_base_add_att_point::TZ, RoleInfoConst::PROPERTY_INT_VIT},
    {&T_base_add_att_point::ZL, RoleInfoConst::PROPERTY_INT_INT},
    {&T_base_add_att_point::YQ, RoleInfoConst::PROPERTY_INT_SP},
    {&T_base_add_att_point::LUCKY, RoleInfoConst::PROPERTY_INT_LUC},
};

// One entry of the detail table: the property whose name labels it and the role's value,
// plain or in tenths of a percent. Id 0 is the empty entry.
struct DetailEntry {
    int32_t id;
    // Null in the empty entry, so id has to be tested before this is called.
    double (*value)(const RoleInfo&);
    bool percent;
};
// The lambda captures nothing and so converts to the plain function pointer DetailEntry holds.
// Going through double gives integer and fractional role fields one signature; whole numbers stay
// exact up to 2^53.
#define CORV_D(id, field, pct) {id, [](const RoleInfo& r) { return static_cast<double>(r.field); }, pct}
constexpr DetailEntry kEmpty{0, nullptr, false};
// The tables are function-local statics, built on the first call that reaches them and kept until
// the program ends, so the returned reference stays valid. The order of the entries is the order
// of the lines GetDetailProperty writes, so moving an entry moves its line.
const std::vector<DetailEntry>& DetailRows(int group, int32_t career) {
    // The element attack of the first group follows the career.
    static const std::vector<DetailEntry> g1[3] = {
        {CORV_D(1, Max_HP, false), kEmpty, CORV_D(3, ATK, false), CORV_D(4, DEF, false), CORV_D(7, ATK_RATE, false),
         CORV_D(8, MISS_RATE, false), CORV_D(5, matk, false), CORV_D(6, mdef, false), CORV_D(12, exatk, true),
         CORV_D(14, mexatk, true), CORV_D(13, exper_add, true), CORV_D(15, mexper_add, true),
         CORV_D(66, lightAtk, false), CORV_D(67, lightDef, false), CORV_D(69, darkDef, false),
         CORV_D(71, phantasmDef, false)},
        {CORV_D(1, Max_HP, false), kEmpty, CORV_D(3, ATK, false), CORV_D(4, DEF, false), CORV_D(7, ATK_RATE, false),
         CORV_D(8, MISS_RATE, false), CORV_D(5, matk, false), CORV_D(6, mdef, false), CORV_D(12, exatk, true),
         CORV_D(14, mexatk, true), CORV_D(13, exper_add, true), CORV_D(15, mexper_add, true),
         CORV_D(68, darkAtk, false), CORV_D(67, lightDef, false), CORV_D(69, darkDef, false),
         CORV_D(71, phantasmDef, false)},
        {CORV_D(1, Max_HP, false), kEmpty, CORV_D(3, ATK, false), CORV_D(4, DEF, false), CORV_D(7, ATK_RATE, false),
         CORV_D(8, MISS_RATE, false), CORV_D(5, matk, false), CORV_D(6, mdef, false), CORV_D(12, exatk, true),
         CORV_D(14, mexatk, true), CORV_D(13, exper_add, true), CORV_D(15, mexper_add, true),
         CORV_D(70, phantasmAtk, false), CORV_D(67, lightDef, false), CORV_D(69, darkDef, false),
         CORV_D(71, phantasmDef, false)},
    };
    static const std::vector<DetailEntry> g2 = {CORV_D(23, criDef, true),       kEmpty,
                                                CORV_D(25, mCritDef, true),     CORV_D(86, critDmgDer, true),
                                                CORV_D(103, mcritDmgDer, true), CORV_D(104, statusDef, true)};
    static const std::vector<DetailEntry> g3 = {
        CORV_D(18, extra_add_all_atk_val, false), kEmpty, CORV_D(20, extDmgDer, false),
        CORV_D(17, direct_add_all_atk, true),     CORV_D(19, direct_sub_all_atk_bak, true),
        CORV_D(105, yuansuDmgAdd, true),          CORV_D(78, yuansuDmgDer, true),
        CORV_D(87, partnerDmgDer, true)};
    // The three variants of group 1 differ in one line: career 1 gets lightAtk, career 2 gets
    // darkAtk and any other career gets phantasmAtk. Likewise, a group other than 1 or 2 ends up
    // with g3.
    if (group == 1) return career == 1 ? g1[0] : career == 2 ? g1[1] : g1[2];
    return group == 2 ? g2 : g3;
}
#undef CORV_D

// The "step,level" condition of LIMIT_LEVEL; none when it has fewer than two parts.
std::optional<std::pair<int32_t, int32_t>> StepLimit(const std::string& text) {
    // "3,10" gives the pair 3 and 10, which SetClockState reads as "step 3 must have reached level
    // 10".
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(text, ",");
    if (parts.size() < 2) return std::nullopt;
    // A part that does not parse counts as 0, and parts after the second are ignored.
    return std::pair{common::NumberFormat::ParseInt32(parts[0]).value_or(0),
                     common::NumberFormat::ParseInt32(parts[1]).value_or(0)};
}

}  // namespace

// Collects one attribute list of the role and hands it to the bag page. isBase picks both the id
// list and the receiving call; isAddPoint has no influence on the values and is passed on for the
// page to use.
void Pad_RoleInfoData::GetAtt(bool isBase, bool isAddPoint) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__GetAtt_Boolean_Boolean_Void__Delegate", this, isBase, isAddPoint);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    AttMap atts;
    // The red-name value heads the second list.
    if (!isBase) atts.Set(254, float(role->RedNameValue));
    // The row is found by id but its value is stored under the row's TYPE, so the page has to look
    // values up by TYPE. A property with SHOW_LEVEL 100 is left out at role level 99 and appears
    // at 100. An id without a row is left out without ending the list.
    auto add = [&](int32_t id) {
        const T_base_fighter_property* row = PropertyRow(id);
        if (row && int64_t(role->level) >= row->SHOW_LEVEL) atts.Set(row->TYPE, role->GetAttByName(id));
    };
    if (isBase)
        for (int32_t id : RoleInfoConst::BASE_ATT) add(id);
    else
        for (int32_t id : RoleInfoConst::SECOND_BASE_ATT) add(id);
    BagRolePageCalls* bag = BagPages();
    if (!bag) return;
    if (isBase)
        bag->SetBaseAtt(isAddPoint, atts);
    else
        bag->SetSecondAtt(isAddPoint, atts);
}

// Picks the allocation rows that match the role's career and ZzLevel and keys them by the number
// of points they spend, the form AutoAddAttPoint needs. They are gathered in AutoAddData while
// that is empty, and the caller receives a copy.
Pad_RoleInfoData::AddAttRows Pad_RoleInfoData::GetAutoAddAttPoint() {
    CORV_HOTFIX_HOOK(AddAttRows, "__Pad_RoleInfoData__GetAutoAddAttPoint_Dictionary__Delegate", this);
    if (!AutoAddData.empty()) return AutoAddData;
    const auto* table = LoadConfigManager::AddAttPointContainer;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!table || table->list.empty() || !role) return AutoAddData;
    // A repeated ID takes the earlier row's place.
    AddAttRows rows;
    // Rows go through a map by ID first, so that a repeated ID is settled before the filter below
    // sees it. Otherwise both versions of one row could reach the POINT check and be taken for two
    // competing rows.
    for (const T_base_add_att_point& r : table->list) rows.Set(r.ID, r);
    for (const auto& [id, r] : rows) {
        if (r.CAREER != role->CAREER || r.ZZ_LEVEL != role->ZzLevel) continue;
        // TryAdd refuses a POINT that is already taken. The rows accepted up to there stay in
        // AutoAddData and are still returned.
        if (!AutoAddData.TryAdd(r.POINT, r)) {
            engine::LogErrorF("allocation table: two rows of career {} spend {} points; the rest is not read", r.CAREER,
                              r.POINT);
            break;
        }
    }
    return AutoAddData;
}

// Turns a number of free points into points per attribute. The table is expected to have one row
// for each total from 1 to n; the row for n is a full round, repeated as often as it fits, and the
// row for the remainder is added on top. An empty map means there was nothing to spend, while
// nullopt means a row was missing and no partial allocation is given.
std::optional<Pad_RoleInfoData::AttMap> Pad_RoleInfoData::AutoAddAttPoint(int32_t leftCount) {
    CORV_HOTFIX_HOOK(std::optional<AttMap>, "__Pad_RoleInfoData__AutoAddAttPoint_Int32_Dictionary__Delegate", this,
                     leftCount);
    AttMap result;
    if (leftCount <= 0) return result;
    const auto t = GetAutoAddAttPoint();
    const int32_t n = int32_t(t.size());
    auto row = [&](int32_t point) -> const T_base_add_att_point* {
        const T_base_add_att_point* r = t.Find(point);
        if (!r) engine::LogErrorF("allocation table: no row for {} points; nothing is allocated", point);
        return r;
    };
    // Fewer points than a full round: the row for exactly that total is the whole answer. With n =
    // 5 and 3 points, row 3 is used as it stands.
    if (leftCount < n) {
        const T_base_add_att_point* r = row(leftCount);
        if (!r) return std::nullopt;
        for (const Column& c : kColumns)
            if (r->*c.field > 0) result.Set(c.attId, float(r->*c.field));
        return result;
    }
    // This lookup has to come before the division below. With an empty table n is 0, row(0) finds
    // nothing and the function returns, so the division by n is not reached.
    const T_base_add_att_point* full = row(n);
    if (!full) return std::nullopt;
    // With n = 5 and 12 points, q is 2 and rest is 2: row 5 counts twice and row 2 is added once.
    const int32_t q = leftCount / n, rest = leftCount % n;
    // Columns without points are left out of the result instead of being listed with 0.
    for (const Column& c : kColumns)
        if (full->*c.field > 0) result.Set(c.attId, float(q * (full->*c.field)));
    // A remainder of 0 must not reach row(), which would find no row for 0 points and discard an
    // allocation that is already complete.
    if (rest >= 1 && rest < n) {
        const T_base_add_att_point* r = row(rest);
        if (!r) return std::nullopt;
        for (const Column& c : kColumns) {
            if (r->*c.field <= 0) continue;
            // The remainder row may give points to an attribute the full round leaves out, so a
            // missing key is created here, and an existing one is increased. If row 5 gives
            // strength 3 and row 2 gives strength 1, 12 points yield 2 * 3 + 1 = 7.
            if (float* v = result.Find(c.attId))
                *v += float(r->*c.field);
            else
                result.Set(c.attId, float(r->*c.field));
        }
    }
    return result;
}

// Spends the role's free points without asking, provided the automatic option is switched on. The
// allocation comes entirely from AutoAddAttPoint.
void Pad_RoleInfoData::AutoAddPointWhenEqualCondition() {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__AutoAddPointWhenEqualCondition_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role || !GetAutoAddPoinTog()) return;
    const std::optional<AttMap> atts = AutoAddAttPoint(role->GetLeftAddPoint());
    // nullopt means the table could not answer, and then no request goes out.
    if (!atts) return;
    std::vector<std::pair<int32_t, float>> points;
    for (const auto& [id, n] : *atts) points.emplace_back(id, n);
    CServicesPlayer::SendAttPoint(2, &points, -1);
}

// Rebuilds the three detail groups from the role's current values. In each group labels and values
// are parallel lists: the entry at index i of one belongs to index i of the other.
void Pad_RoleInfoData::GetDetailProperty() {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__GetDetailProperty_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    // All groups are cleared before the first one is filled, so if a missing property ends the
    // loop early, the later groups are blank and do not show values from a previous call.
    for (DetailGroup& g : DetailGroups) g = {};
    for (int group = 1; group <= 3; ++group) {
        DetailGroup& out = DetailGroups[size_t(group - 1)];
        for (const DetailEntry& e : DetailRows(group, role->CAREER)) {
            // The empty entry has no value function, so it must be handled before e.value is
            // called. It adds a blank to both lists, which keeps their indexes in step.
            if (e.id == 0) {
                out.labels.emplace_back();
                out.values.emplace_back();
                continue;
            }
            // The row is looked up before anything is added, so stopping here leaves both lists at
            // the same length.
            const T_base_fighter_property* row = PropertyRow(e.id);
            if (!row) {
                engine::LogErrorF("detail table: no fighter property {}; the table stops there", e.id);
                return;
            }
            const double v = e.value(*role);
            out.labels.push_back(row->NAME + ":");
            // A percent value of 125 becomes 12.5 with a percent sign behind it. A plain value
            // loses its fraction by truncation, so 99.9 is shown as 99.
            out.values.push_back(e.percent ? common::NumberFormat::ToString(v * 0.1) + "%"
                                           : common::NumberFormat::ToString(int64_t(v)));
        }
    }
}

// Takes step levels from the server's list into myStepData. On first use it builds StepsData,
// which maps a step and then a class level to its table row, and a locked level 0 state for the
// steps. Unlocking is left to SetClockState at the end.
void Pad_RoleInfoData::UpdateStepsData(const std::vector<StepLvData>& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__UpdateStepsData_List_Void__Delegate", this, list);
    if (!StepsData) {
        StepsData.emplace();
        if (const auto* table = LoadConfigManager::CharacterContainer) {
            for (const T_base_character_class& r : table->list) {
                // try_emplace does not overwrite, so the first row for a step and class level
                // stays. The return also skips the rest of this call, so the list is not applied.
                if (!(*StepsData)[r.UPLEVEL].try_emplace(r.CLASS_LEVEL, r).second) {
                    engine::LogErrorF("advancement table: step {} has class level {} twice; the rest is not read",
                                      r.UPLEVEL, r.CLASS_LEVEL);
                    return;
                }
            }
        }
    }
    if (!myStepData) {
        myStepData.emplace();
        // States are numbered from 1 to the count of steps, so UPLEVEL has to run from 1 without
        // gaps: three steps give the keys 1, 2 and 3.
        const int32_t steps = int32_t(StepsData->size());
        for (int32_t k = 1; k <= steps; ++k) myStepData->emplace(k, StepLvData{k, 0, 0, true});
    }
    for (const StepLvData& e : list) {
        // Steps are not created here. Entries before an unknown step stay applied, but the return
        // leaves out the unlocking pass for this update.
        auto it = myStepData->find(e.step);
        if (it == myStepData->end()) {
            engine::LogErrorF("advancement steps: no step {}; the update stops there", e.step);
            return;
        }
        // Level and experience are taken over; the lock flag of the incoming entry is not read,
        // because SetClockState works it out from the table.
        it->second.level = e.level;
        it->second.exp = e.exp;
    }
    // Must follow the loop: unlock conditions compare against the levels just written.
    SetClockState();
}

// Unlocks steps whose condition is now met. A step goes from locked to unlocked here and not back,
// so running it again after each update does no harm.
void Pad_RoleInfoData::SetClockState() {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SetClockState_Void__Delegate", this);
    if (!StepsData || !myStepData) return;
    for (auto& [step, state] : *myStepData) {
        if (!state.isClockStep) continue;
        auto rows = StepsData->find(step);
        const T_base_character_class* first = nullptr;
        // The condition is read from the row of class level 1, the first level of the step,
        // whatever level the role has reached.
        if (rows != StepsData->end())
            if (auto r = rows->second.find(1); r != rows->second.end()) first = &r->second;
        if (!first) {
            engine::LogErrorF("advancement steps: step {} has no class level 1; unlocking stops there", step);
            return;
        }
        if (first->LIMIT_LEVEL.empty()) {
            state.isClockStep = false;
            continue;
        }
        const auto limit = StepLimit(first->LIMIT_LEVEL);
        // Text that is not a pair is mapped to end() on purpose, so it shares the error below with
        // an unknown step. It also means limit holds a value wherever named is valid, which the
        // last comparison relies on.
        auto named = limit ? myStepData->find(limit->first) : myStepData->end();
        if (named == myStepData->end()) {
            engine::LogErrorF("advancement steps: step {} names no known step in \"{}\"; unlocking stops there", step,
                              first->LIMIT_LEVEL);
            return;
        }
        // With "2,5" the step opens once step 2 is at level 5 or higher; at level 4 it stays
        // locked until a later pass.
        if (named->second.level >= limit->second) state.isClockStep = false;
    }
}

// Chooses what LastStep shows for a step: an activated step shows its current level, a locked one
// previews level 1, and an unlocked one still at level 0 shows the equipment it asks for.
void Pad_RoleInfoData::GetAdvancedData(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__GetAdvancedData_Int32_Void__Delegate", this, step);
    if (!myStepData) return;
    auto it = myStepData->find(step);
    if (it == myStepData->end()) return;
    const StepLvData s = it->second;
    if (s.level > 0)
        InitPropertyInfo(step, s.level, 0, s.isClockStep, true);
    else if (s.isClockStep)
        InitPropertyInfo(step, 1, 0, true, false);
    else
        InitAdvancedEquip(step);
}

void Pad_RoleInfoData::InitPropertyInfo(int32_t step, int32_t AdLevel, int32_t exp, bool isClockStep, bool isJiHuo) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__InitPropertyInfo_Int32_Int32_Int32_Boolean_Boolean_Void__Delegate",
                     this, step, AdLevel, exp, isClockStep, isJiHuo);
    // Cleared before the lookups, so a step or level that is not found leaves an empty view and
    // not the previous step's data.
    LastStep = {};
    if (!StepsData) return;
    auto rows = StepsData->find(step);
    if (rows == StepsData->end()) return;
    auto cur = rows->second.find(AdLevel);
    if (cur == rows->second.end()) return;
    const T_base_character_class* next = nullptr;
    // A next level is looked for when the step is activated and unlocked. At the highest level
    // AdLevel + 1 has no row, next stays null and nextValues stays empty.
    if (rows->second.size() >= 2 && isJiHuo && !isClockStep)
        if (auto n = rows->second.find(AdLevel + 1); n != rows->second.end()) next = &n->second;
    // A pair is a property id and a value; a pair without both parts is left out.
    auto pairs = [](const std::string& pro) {
        // "1,100;3,20" gives the pairs 1 with "100" and 3 with "20". The value stays text, because
        // it is displayed and not calculated with.
        std::vector<std::pair<int32_t, std::string>> out;
        for (const std::string& piece : ExtensionMethods::StringSplit(pro, ";")) {
            const std::vector<std::string> kv = ExtensionMethods::StringSplit(piece, ",");
            if (kv.size() >= 2) out.emplace_back(common::NumberFormat::ParseInt32(kv[0]).value_or(0), kv[1]);
        }
        return out;
    };
    const auto now = pairs(cur->second.PRO);
    for (const auto& [id, value] : now) {
        const T_base_fighter_property* row = PropertyRow(id);
        if (!row) {
            engine::LogErrorF("step {}: no fighter property {}; its line is skipped", step, id);
            continue;
        }
        LastStep.labels.push_back(row->NAME);
        LastStep.values.push_back(value);
    }
    if (!next) return;
    const auto later = pairs(next->PRO);
    // Values are matched by position in PRO and not by property id, and the shorter of the two
    // lists sets the limit.
    for (size_t i = 0; i < later.size() && i < now.size(); ++i) LastStep.nextValues.push_back(later[i].second);
}

// Lists the equipment checks for activating a step. SUBTYPE "1,4" gives two entries, for subtypes
// 1 and 4 in that order, and both are compared with the level and quality asked for by the class
// level 1 row.
void Pad_RoleInfoData::InitAdvancedEquip(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__InitAdvancedEquip_Int32_Void__Delegate", this, step);
    LastStep = {};
    if (!StepsData) return;
    auto rows = StepsData->find(step);
    // contains(1) is tested first because at(1) below throws when the key is missing.
    if (rows == StepsData->end() || !rows->second.contains(1)) {
        engine::LogErrorF("step {} has no class level 1; no equipment requirement to read", step);
        return;
    }
    const T_base_character_class& first = rows->second.at(1);
    for (const std::string& piece : ExtensionMethods::StringSplit(first.SUBTYPE, ",")) {
        StepView::EquipCheck c;
        c.subType = common::NumberFormat::ParseInt32(piece).value_or(0);
        // A slot with nothing worn still gets its entry, with the flags at their defaults, so the
        // list stays as long as SUBTYPE.
        if (const BagItemPtr item = GetEquipByPos(c.subType); item && item->ItemConfig) {
            c.worn = true;
            c.levelMet = item->ItemConfig->LEVEL >= first.EQU_LEVEL;
            c.qualityMet = item->ItemConfig->QUALITY >= first.EQU_QUALITAT;
        }
        LastStep.equips.push_back(c);
    }
}

// pos is compared with the SUB_TYPE of the worn items and is not an index into the list. If two
// worn items share a subtype, the first one in the list is returned.
BagItemPtr Pad_RoleInfoData::GetEquipByPos(int32_t pos) {
    CORV_HOTFIX_HOOK(BagItemPtr, "__Pad_RoleInfoData__GetEquipByPos_Int32_EquipmentItem__Delegate", this, pos);
    const auto& worn = TipServices::Get().wornEquipment;
    if (!worn) return nullptr;
    for (const BagItemPtr& item : worn())
        if (item && item->ItemConfig && item->ItemConfig->SUB_TYPE == pos) return item;
    return nullptr;
}

void Pad_RoleInfoData::SendCultureMessage() {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SendCultureMessage_Void__Delegate", this);
    // The link is a callback that may be unset; then the request is dropped without a message.
    if (auto& send = RoleLinks::links().sendEquipmentDevelop) send();
}

void Pad_RoleInfoData::SendActiveMessage(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SendActiveMessage_Int32_Void__Delegate", this, step);
    if (auto& send = RoleLinks::links().sendEquipmentUpLevel) send(step);
}

bool Pad_RoleInfoData::isCanAdvanced() {
    CORV_HOTFIX_HOOK(bool, "__Pad_RoleInfoData__isCanAdvanced_Boolean__Delegate", this);
    return canAdvanced;
}

bool Pad_RoleInfoData::isActiveToStep(int32_t step) {
    CORV_HOTFIX_HOOK(bool, "__Pad_RoleInfoData__isActiveToStep_Int32_Boolean__Delegate", this, step);
    if (!myStepData) return false;
    auto it = myStepData->find(step);
    if (it == myStepData->end()) {
        engine::LogErrorF("advancement steps: no step {}", step);
        return false;
    }
    // The step is open but not yet activated, the same state in which GetAdvancedData lists the
    // equipment requirements.
    return it->second.level < 1 && !it->second.isClockStep;
}

void Pad_RoleInfoData::addRed(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__addRed_Int32_Void__Delegate", this, step);
    RedList[step] = 1;
}

void Pad_RoleInfoData::removeRed(int32_t step) {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__removeRed_Int32_Void__Delegate", this, step);
    // The key stays in RedList with 0, so whoever reads the list has to look at the value and not
    // at the presence of the key. A step that was not added before is not created here.
    if (auto it = RedList.find(step); it != RedList.end()) it->second = 0;
}

namespace {

// The be-stronger limit list, read from the constant text the first time.
const std::vector<std::string>& FilledStrongLimit(std::optional<std::vector<std::string>>& limit) {
    if (limit) return *limit;
    // Set before the table is read, so that an absent row also counts as read and leaves an empty
    // list, which CheckStrongLimit takes as "no limit". Repeated pieces are dropped: "3,5,3" is
    // stored as 3 and 5.
    limit.emplace();
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    if (const T_base_common_constant_ext* row = table ? table->Dic.Get(87) : nullptr)
        // Pieces are taken as written: an empty VALUE leaves one empty id, which no entry matches.
        for (std::string& piece : ExtensionMethods::StringSplit(row->VALUE, ","))
            if (std::find(limit->begin(), limit->end(), piece) == limit->end())
                limit->push_back(std::move(piece));
    return *limit;
}

}  // namespace

std::vector<std::string> Pad_RoleInfoData::BeStrongLimit() {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__Pad_RoleInfoData__get_BeStrongLimit_List__Delegate", this);
    return FilledStrongLimit(_beStrongLimit);
}

bool Pad_RoleInfoData::CheckStrongLimit(const std::string& idStr) {
    CORV_HOTFIX_HOOK(bool, "__Pad_RoleInfoData__CheckStrongLimit_String_Boolean__Delegate", this, idStr);
    // The list itself, not a copy: every be-stronger entry asks on every red-dot pass.
    const std::vector<std::string>& limit = FilledStrongLimit(_beStrongLimit);
    // An empty list lets every id pass. Otherwise ids are compared as text, so "07" does not match
    // "7".
    return limit.empty() || std::find(limit.begin(), limit.end(), idStr) != limit.end();
}

void Pad_RoleInfoData::GetRoleInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__GetRoleInfo_Void__Delegate", this);
    if (PlayerManager::characterInfo) AddModeToPanel();
}

// The fashion and equipment styles it would read are kept by nobody: nothing to do.
void Pad_RoleInfoData::AddModeToPanel() { CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__AddModeToPanel_Void__Delegate", this); }

void Pad_RoleInfoData::GetDoubleInfo() { CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__GetDoubleInfo_Void__Delegate", this); }

void Pad_RoleInfoData::SetLeftTabClockState() {
    CORV_HOTFIX_HOOK(void, "__Pad_RoleInfoData__SetLeftTabClockState_Void__Delegate", this);
}
