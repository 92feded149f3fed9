/*
 * Keeps the player's glove state and derives rows, fight values, suits and red dots from it. The
 * Update methods parse whole property texts and the Handle methods apply single replies; both
 * write the same maps, and the getters join those maps with the config tables. Replies store their
 * values before posting an event, so listeners read the new state. InitData must run before
 * talents are queried, because it groups their rows. Red flags are computed by the Check methods,
 * while GetGloveRed and GetPageRed only read the last result.
 */
#include "features/glove/Pad_GloveData.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/RewardCell.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/TableReader.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_fighter_property.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_quantao_skill.h"
#include "config/tables/T_base_quantaosuit.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "features/glove/CServicesGlove.h"
#include "features/glove/StrongGlove.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/glove.pb.h"
#include "protocol/proto/skill.pb.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/ToolShowRewardTip.h"
#include "world/entity/PlayerManager.h"

namespace {
// The reply handlers and the installed links look the object up by this same text, so a change of
// name has to be made in all of them.
const PadDataManager::Registration<Pad_GloveData> kRegistration("GloveData");

// PadMainGuiEvents.UpdateRoleValue: the main screen redraws its role values (the armour bar).
constexpr auto kUpdateRoleValue = MainGuiEvents::UpdateRoleValue;

using Pairs = Pad_GloveData::Pairs;

// Reads without inserting, so const getters can use it. A glove with no entry therefore looks the
// same as one stored with 0.
int32_t Lookup(const std::map<int32_t, int32_t>& map, int32_t key) {
    auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

// The first three ","-pieces of one entry and how many pieces it has.
struct Parts {
    // The views point into the entry passed to SplitParts and are valid only as long as that text
    // lives.
    std::string_view v[3];
    int n = 0;
};
Parts SplitParts(std::string_view entry) {
    Parts p;
    config::ForEachPiece(entry, ',', [&p](std::string_view piece) {
        // The count goes on past three so that callers can reject a wrong shape: "1,2,3,4" gives n
        // = 4 with only 1, 2 and 3 stored.
        if (p.n < 3) p.v[p.n] = piece;
        ++p.n;
    });
    return p;
}

// Element j of the comma list lands under key j + 1; keys past the end keep their values.
void ReadCommaList(std::map<int32_t, int32_t>& target, const std::string& text) {
    // The text "3,0,5" sets keys 1, 2 and 3 to 3, 0 and 5; a later text "4" changes key 1 alone.
    int32_t key = 1;
    config::ForEachPiece(text, ',', [&](std::string_view part) { target[key++] = ExtensionMethods::ToInt(part); });
}

// Without a bag count service each item counts as 0, so a cost above zero is unmet.
int64_t BagCount(int32_t itemId) {
    const auto& s = RewardCell::services();
    return s.bagCount ? s.bagCount(itemId) : 0;
}

// Every "id,count" part held in the bag; parts of another shape are passed over.
bool CostMet(std::string_view cost) {
    bool met = true;
    config::ForEachPiece(cost, ';', [&met](std::string_view part) {
        const Parts p = SplitParts(part);
        // Once one part fails, the bag is not asked again. With "101,5;102,1" and a bag of five
        // 101 and no 102 the result is false; an empty cost has no two-piece part and counts as
        // met.
        if (met && p.n == 2 && BagCount(ExtensionMethods::ToInt(p.v[0])) < ExtensionMethods::ToInt(p.v[1])) met = false;
    });
    return met;
}

const T_base_fighter_property* FighterRow(std::string_view attribute) {
    const auto* table = LoadConfigManager::FighterPropertyContainer;
    return table ? table->dict.Get(std::string(attribute)) : nullptr;
}

// Cuts toward zero for each attribute before anything is summed: a rate of 1.5 and a value of 3
// give 4, and two such attributes give 8, not 9. An attribute without a row adds 0.
int32_t AttributeValue(std::string_view attribute, int32_t value) {
    const T_base_fighter_property* row = FighterRow(attribute);
    return row ? int32_t(std::trunc(ExtensionMethods::ToFloat(row->BATTLE_RATE) * float(value))) : 0;
}

// A "attr,value;attr,value" text (attribute text looked up unchanged) by the attribute rule.
int32_t TextFightValue(std::string_view text) {
    int32_t sum = 0;
    config::ForEachPiece(text, ';', [&sum](std::string_view part) {
        const Parts p = SplitParts(part);
        // Accepts two or more pieces and ignores the extra ones, unlike CostMet, which wants
        // exactly two. In "1,10;3" the second part has no value and is skipped.
        if (p.n >= 2) sum += AttributeValue(p.v[0], ExtensionMethods::ToInt(p.v[1]));
    });
    return sum;
}

const T_base_bd_skill* BdSkill(int32_t skillId) {
    const auto* table = LoadConfigManager::BdSkillContainer;
    return table ? table->dict.Get(skillId) : nullptr;
}

const T_base_item* ItemRow(int32_t itemId) {
    const auto* table = LoadConfigManager::ItemContainer;
    return table ? table->dict.Get(config::DecKey(itemId)) : nullptr;
}

// Both the type and the subtype must match; an item without a config row is not a rune.
bool IsRune(const T_base_item* row) {
    return row && row->TYPE == Pad_GloveData::kRuneType && row->SUB_TYPE == Pad_GloveData::kRuneSubType;
}

bool Contains(const std::vector<int32_t>& list, int32_t v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// Without a tooltip manager the text is dropped.
void FloatMid(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

// Gives an empty text while no role is known, which the effect setters take as a sign not to save.
// For role 12 and "_glove_selfeffect" the key is "12_glove_selfeffect", so each role has its own
// setting.
std::string RoleKey(std::string_view suffix) {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? std::to_string(role->cid) + std::string(suffix) : std::string();
}
}  // namespace

// The strong list is shared because CheckSingleRed also hands it to the role data; it is created
// once here and then cleared and refilled on each pass.
Pad_GloveData::Pad_GloveData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongGlove>()) {}

Pad_GloveData::~Pad_GloveData() = default;

// ---------------------------------------------------------------- getters

int32_t Pad_GloveData::GetGloveLevel(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetGloveLevel_Int32_Int32__Delegate", this, id);
    return Lookup(_gloveLevel, id);
}

int32_t Pad_GloveData::GetGloveExp(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetGloveExp_Int32_Int32__Delegate", this, id);
    return Lookup(_gloveExp, id);
}

int32_t Pad_GloveData::GetGloveForge(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetGloveForge_Int32_Int32__Delegate", this, id);
    return Lookup(_gloveForge, id);
}

int32_t Pad_GloveData::GetGloveForgeFailNum(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetGloveForgeFailNum_Int32_Int32__Delegate", this, id);
    return Lookup(_gloveForgeFailNum, id);
}

int32_t Pad_GloveData::GetGloveTalent(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetGloveTalent_Int32_Int32__Delegate", this, id);
    return Lookup(_gloveTalent, id);
}

bool Pad_GloveData::IsGloveActive(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__IsGloveActive_Int32_Boolean__Delegate", this, id);
    return GetGloveLevel(id) > 0;
}

// True as soon as one glove has level 1 or more. HandleQuantaoUpgrade relies on it to recognise
// the first glove.
bool Pad_GloveData::IsActive() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__IsActive_Boolean__Delegate", this);
    for (const auto& [id, level] : _gloveLevel)
        if (level >= 1) return true;
    return false;
}

// ---------------------------------------------------------------- config rows

const T_base_quantao* Pad_GloveData::GetGloveData(int32_t id, int32_t level) const {
    CORV_HOTFIX_HOOK(const T_base_quantao*, "__Pad_GloveData__GetGloveData_Int32_Int32_T_base_quantao__Delegate", this, id, level);
    const auto* table = LoadConfigManager::GloveContainer;
    if (!table) return nullptr;
    // Scans the table until both id and level match; null means there is no such row. Callers read
    // that as "no further level" when they asked for the next one.
    for (const T_base_quantao& row : table->list)
        if (row.QT_ID == id && row.LEVEL == level) return &row;
    return nullptr;
}

const T_base_quantao* Pad_GloveData::GetCurGloveData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_quantao*, "__Pad_GloveData__GetCurGloveData_Int32_T_base_quantao__Delegate", this, id);
    return GetGloveData(id, GetGloveLevel(id));
}

const T_base_quantao* Pad_GloveData::GetNextGloveData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_quantao*, "__Pad_GloveData__GetNextGloveData_Int32_T_base_quantao__Delegate", this, id);
    // A glove the player does not have is at level 0, so its next row is the level 1 row, which
    // CheckActiveRed uses for the activation cost and condition.
    return GetGloveData(id, GetGloveLevel(id) + 1);
}

const T_base_quantao_forge* Pad_GloveData::GetForgeData(int32_t id, int32_t level) const {
    CORV_HOTFIX_HOOK(const T_base_quantao_forge*, "__Pad_GloveData__GetForgeData_Int32_Int32_T_base_quantao_forge__Delegate", this, id, level);
    const auto* table = LoadConfigManager::GloveForgeContainer;
    if (!table) return nullptr;
    for (const T_base_quantao_forge& row : table->list)
        if (row.QT_ID == id && row.LEVEL == level) return &row;
    return nullptr;
}

const T_base_quantao_forge* Pad_GloveData::GetCurForgeData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_quantao_forge*, "__Pad_GloveData__GetCurForgeData_Int32_T_base_quantao_forge__Delegate", this, id);
    return GetForgeData(id, GetGloveForge(id));
}

const T_base_quantao_forge* Pad_GloveData::GetNextForgeData(int32_t id) const {
    CORV_HOTFIX_HOOK(const T_base_quantao_forge*, "__Pad_GloveData__GetNextForgeData_Int32_T_base_quantao_forge__Delegate", this, id);
    // A null result means the forge table has no higher level for this glove; HandleQuantaoForge
    // then ends automatic forging.
    return GetForgeData(id, GetGloveForge(id) + 1);
}

const T_base_quantao_forge* Pad_GloveData::GetRemotePlayerForgeData(int32_t id, int32_t level) const {
    CORV_HOTFIX_HOOK(const T_base_quantao_forge*, "__Pad_GloveData__GetRemotePlayerForgeData_Int32_Int32_T_base_quantao_forge__Delegate", this, id, level);
    // The level comes from the caller, because _gloveForge holds only this player's values.
    return GetForgeData(id, level);
}

// The row of the given level itself is included, since the test is "at least". Rows come in table
// order, as pointers into the config table.
std::vector<const T_base_quantao_forge*> Pad_GloveData::GetAllAfterForgeData(int32_t id, int32_t level) const {
    CORV_HOTFIX_HOOK(std::vector<const T_base_quantao_forge*>, "__Pad_GloveData__GetAllAfterForgeData_Int32_Int32_List__Delegate", this, id, level);
    std::vector<const T_base_quantao_forge*> out;
    if (const auto* table = LoadConfigManager::GloveForgeContainer)
        for (const T_base_quantao_forge& row : table->list)
            if (row.QT_ID == id && row.LEVEL >= level) out.push_back(&row);
    return out;
}

int32_t Pad_GloveData::GetBaseGloveBless(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetBaseGloveBless_Int32_Int32__Delegate", this, id);
    return 0;
}

// Returns a reference to a shared work list that the next call clears, so a caller that needs the
// rows for longer has to copy them.
const std::vector<const T_base_quantao_skill*>& Pad_GloveData::GetSkillsShowData(int32_t id) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_quantao_skill*>&, "__Pad_GloveData__GetSkillsShowData_Int32_List__Delegate", this, id);
    _tempskillList.clear();
    if (const auto* table = LoadConfigManager::GloveSkillContainer)
        for (const T_base_quantao_skill& row : table->list)
            if (row.QT_ID == id) _tempskillList.push_back(&row);
    return _tempskillList;
}

// ---------------------------------------------------------------- models

int32_t Pad_GloveData::GetEquipLeftModelID(int32_t id, int32_t lvl) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetEquipLeftModelID_Int32_Int32_Int32__Delegate", this, id, lvl);
    // The id must be settled before the level, because the level default reads the forge level of
    // the chosen glove. With (-1, 2) the result is the worn glove's model at forge level 2.
    if (id < 0) id = CurEquipID;
    if (lvl < 0) lvl = GetGloveForge(id);
    const T_base_quantao_forge* row = GetForgeData(id, lvl);
    return row ? row->LEFT_MODEL : 0;
}

int32_t Pad_GloveData::GetEquipRightModelID(int32_t id, int32_t lvl) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetEquipRightModelID_Int32_Int32_Int32__Delegate", this, id, lvl);
    // Same defaults in the same order as for the left hand; an unknown pair of id and level gives
    // 0.
    if (id < 0) id = CurEquipID;
    if (lvl < 0) lvl = GetGloveForge(id);
    const T_base_quantao_forge* row = GetForgeData(id, lvl);
    return row ? row->RIGHT_MODEL : 0;
}

int32_t Pad_GloveData::GetBagShowID() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetBagShowID_Int32__Delegate", this);
    const T_base_quantao_forge* row = GetCurForgeData(CurEquipID);
    return row ? row->SHOW_ITEM : 0;
}

// ---------------------------------------------------------------- talents

const std::vector<const T_base_bd_skill*>* Pad_GloveData::GetSkills(int32_t baseid) const {
    // Null means no talent has this base id. The pointer leads into _talentData and is no longer
    // valid after InitTalentData clears it.
    CORV_HOTFIX_HOOK(const std::vector<const T_base_bd_skill*>*, "__Pad_GloveData__GetSkills_Int32_List__Delegate", this, baseid);
    auto it = _talentData.find(baseid);
    return it == _talentData.end() ? nullptr : &it->second;
}

int32_t Pad_GloveData::GetSkillMaxLvl(int32_t baseid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetSkillMaxLvl_Int32_Int32__Delegate", this, baseid);
    const auto* rows = GetSkills(baseid);
    // A talent's top level is the number of rows grouped under its base id.
    return rows ? int32_t(rows->size()) : 0;
}

const T_base_bd_skill* Pad_GloveData::GetSkillMaxSkill(int32_t baseid) const {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__Pad_GloveData__GetSkillMaxSkill_Int32_T_base_bd_skill__Delegate", this, baseid);
    const auto* rows = GetSkills(baseid);
    // Takes the last row in table order, so the table must list a talent's ranks from low to high.
    return rows && !rows->empty() ? rows->back() : nullptr;
}

const T_base_bd_skill* Pad_GloveData::GetCurSkill(int32_t baseid) const {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__Pad_GloveData__GetCurSkill_Int32_T_base_bd_skill__Delegate", this, baseid);
    if (!GetSkills(baseid)) return nullptr;
    const int32_t learnt = Lookup(_skillData, baseid);
    // A stored id of 0 means the talent is not learnt yet, and there is no current row to show.
    return learnt == 0 ? nullptr : BdSkill(learnt);
}

const T_base_bd_skill* Pad_GloveData::GetNextSkill(int32_t baseid) const {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__Pad_GloveData__GetNextSkill_Int32_T_base_bd_skill__Delegate", this, baseid);
    const auto* rows = GetSkills(baseid);
    if (!rows) return nullptr;
    const int32_t learnt = Lookup(_skillData, baseid);
    // Ranks of one talent must have consecutive ids: with 1203 learnt, row 1204 is looked up. An
    // unlearnt talent starts at the first row of its group instead.
    if (learnt != 0) return BdSkill(learnt + 1);
    return rows->empty() ? nullptr : rows->front();
}

// Also resets the learnt ranks, so it has to run before HandleGetSkillData fills them in; run
// afterwards, it would set each talent back to unlearnt.
void Pad_GloveData::InitTalentData() {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__InitTalentData_Void__Delegate", this);
    _talentData.clear();
    _skillData.clear();
    const auto* table = LoadConfigManager::BdSkillContainer;
    if (!table) return;
    for (const T_base_bd_skill& row : table->list) {
        if (row.NEW_TYPE != kTalentNewType) continue;
        // The first row of a base id creates its group and a learnt id of 0. Rows 101 and 102 with
        // base 10 give one group of two and a single _skillData entry.
        auto [it, fresh] = _talentData.try_emplace(row.BASE_SKILL_ID);
        if (fresh) _skillData[row.BASE_SKILL_ID] = 0;
        // Keeps pointers to the table's own rows, so the groups must be built again if the table
        // is replaced.
        it->second.push_back(&row);
    }
}

void Pad_GloveData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__InitData_Void__Delegate", this);
    // The red check needs only the talent points in _gloveTalent, not the grouped rows, so it can
    // come before InitTalentData.
    CheckSingleRed();
    InitTalentData();
}

// ---------------------------------------------------------------- fight values

int32_t Pad_GloveData::PairsFightValue(const Pairs* pairs) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__PairsFightValue_List_Int32__Delegate", nullptr, pairs);
    int32_t sum = 0;
    // A null list counts as no attributes and gives 0.
    if (pairs)
        for (const auto& [key, value] : *pairs) sum += AttributeValue(config::DecKey(key), value);
    return sum;
}

int32_t Pad_GloveData::GetUpLvlFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetUpLvlFightValue_Int32__Delegate", this);
    // Ids start at 1, so a smaller CurEquipID means no glove is worn, and nothing is scored.
    if (CurEquipID < 1) return 0;
    const T_base_quantao* row = GetCurGloveData(CurEquipID);
    const auto* table = LoadConfigManager::GloveContainer;
    // The attribute list is kept under the row's own ID, not under the glove id, so the row has to
    // be found first.
    return row && table ? PairsFightValue(table->GetPro(row->ID)) : 0;
}

int32_t Pad_GloveData::GetForgeFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetForgeFightValue_Int32__Delegate", this);
    if (CurEquipID < 1) return 0;
    const T_base_quantao_forge* row = GetCurForgeData(CurEquipID);
    const auto* table = LoadConfigManager::GloveForgeContainer;
    return row && table ? PairsFightValue(table->GetPro(row->ID)) : 0;
}

int32_t Pad_GloveData::GetTalentFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetTalentFightValue_Int32__Delegate", this);
    if (CurEquipID < 1) return 0;
    int32_t sum = 0;
    // Walks the learnt talents of all gloves; the worn glove only decides, above, whether talents
    // are scored at all.
    for (const auto& [base, skillId] : _skillData)
        if (const T_base_bd_skill* row = BdSkill(skillId)) sum += TextFightValue(row->SKILL_EFFECT3);
    return sum;
}

int32_t Pad_GloveData::GetSuitFightValue(int32_t suit) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetSuitFightValue_Int32_Int32__Delegate", this, suit);
    // May be asked for suit 0, the answer for a page without a suit; a null or empty attribute
    // list then adds 0.
    const Pairs* pro = GetCurSuitPro(suit);
    return pro && !pro->empty() ? PairsFightValue(pro) : 0;
}

int32_t Pad_GloveData::GetRuneFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetRuneFightValue_Int32__Delegate", this);
    if (CurEquipID < 1) return 0;
    int32_t sum = 0;
    if (auto it = _runeData.find(CurEquipID); it != _runeData.end())
        for (int32_t itemId : it->second)
            if (const T_base_item* row = ItemRow(itemId)) {
                std::string_view pro = row->PRO;
                // Only the text before the first "|" is scored: "1,10;2,5|3,9" is cut to
                // "1,10;2,5". Without a "|" find returns npos and the whole text stays.
                pro = pro.substr(0, pro.find('|'));
                sum += TextFightValue(pro);
            }
    // Suits are scored page by page, so a suit worn on two pages counts twice. Closed pages need
    // no test, because a page with an empty slot wears no suit.
    for (int32_t page = 1; page <= kPages; ++page) sum += GetSuitFightValue(GetCurEquipSuit(CurEquipID, page));
    return sum;
}

int32_t Pad_GloveData::GetFightValue() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetFightValue_Int32__Delegate", this);
    // Each of the first three parts and the rune part checks for a worn glove itself, so the total
    // is 0 when none is worn.
    return GetUpLvlFightValue() + GetForgeFightValue() + GetTalentFightValue() + GetRuneFightValue();
}

// ---------------------------------------------------------------- property sync

void Pad_GloveData::UpdateLevel(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateLevel_String_Void__Delegate", this, value);
    ReadCommaList(_gloveLevel, value);
}

void Pad_GloveData::UpdateExp(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateExp_String_Void__Delegate", this, value);
    ReadCommaList(_gloveExp, value);
}

void Pad_GloveData::UpdateForge(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateForge_String_Void__Delegate", this, value);
    ReadCommaList(_gloveForge, value);
}

void Pad_GloveData::UpdateForgeFailNum(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateForgeFailNum_String_Void__Delegate", this, value);
    ReadCommaList(_gloveForgeFailNum, value);
}

void Pad_GloveData::UpdateTalent(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateTalent_String_Void__Delegate", this, value);
    ReadCommaList(_gloveTalent, value);
}

void Pad_GloveData::UpdateRuneData(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateRuneData_String_Void__Delegate", this, value);
    // Groups belong to gloves 1, 2 and so on in text order: "11,0,12;0,5" gives glove 1 the slots
    // 11, 0 and 12 and glove 2 the slots 0 and 5. A 0 marks an empty slot, and gloves beyond the
    // last group keep their old slots.
    int32_t id = 1;
    config::ForEachPiece(value, ';', [this, &id](std::string_view group) {
        std::vector<int32_t>& list = _runeData[id++];
        // The whole list is replaced; without the clear, each sync would append its runes after
        // the old ones and shift slot positions.
        list.clear();
        config::ForEachPiece(group, ',', [&list](std::string_view part) { list.push_back(ExtensionMethods::ToInt(part)); });
    });
}

void Pad_GloveData::UpdateRunePage(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateRunePage_String_Void__Delegate", this, value);
    ReadCommaList(_runePage, value);
}

void Pad_GloveData::UpdateSuitLvl(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__UpdateSuitLvl_String_Void__Delegate", this, value);
    // The keys are suit ids here, and GetSuitNum takes the size of this map as the highest suit id
    // to try.
    ReadCommaList(_suitLvl, value);
}

// ---------------------------------------------------------------- runes and suits

int32_t Pad_GloveData::GetRunePageNum(int32_t id) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetRunePageNum_Int32_Int32__Delegate", this, id);
    auto it = _runePage.find(id);
    // A glove without an entry has one page, not 0 as the other getters would answer.
    return it == _runePage.end() ? 1 : it->second;
}

int32_t Pad_GloveData::GetRuneData(int32_t id, int32_t page, int32_t pos) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetRuneData_Int32_Int32_Int32_Int32__Delegate", this, id, page, pos);
    auto it = _runeData.find(id);
    if (it == _runeData.end()) return 0;
    // Pages and positions both count from 1, and one flat list holds all pages: page 1, position 1
    // is index 0, and page 2, position 1 is index kSlotsPerPage. The 64-bit product cannot
    // overflow, and an index outside the list reads as 0, like an empty slot.
    const int64_t index = int64_t(page - 1) * kSlotsPerPage + (pos - 1);
    return index >= 0 && index < int64_t(it->second.size()) ? it->second[size_t(index)] : 0;
}

// Collects into a shared list that the next call clears. Without a BagItems hook or a bag the list
// is empty.
const std::vector<Pad_GloveData::BagItemPtr>& Pad_GloveData::GetBagRunes() {
    CORV_HOTFIX_HOOK(const std::vector<BagItemPtr>&, "__Pad_GloveData__GetBagRunes_List__Delegate", this);
    _tempRuneList.clear();
    if (const ItemPack* bag = BagItems ? BagItems() : nullptr)
        for (const auto& [bagId, item] : *bag)
            if (item && IsRune(item->ItemConfig)) _tempRuneList.push_back(item);
    return _tempRuneList;
}

// One id per bag entry, not per piece: a rune lying in two entries appears twice, while a stack of
// five in one entry appears once.
const std::vector<int32_t>& Pad_GloveData::GetBagRunesId() {
    CORV_HOTFIX_HOOK(const std::vector<int32_t>&, "__Pad_GloveData__GetBagRunesId_List__Delegate", this);
    _tempRuneIDList.clear();
    if (const ItemPack* bag = BagItems ? BagItems() : nullptr)
        for (const auto& [bagId, item] : *bag)
            if (item && IsRune(item->ItemConfig)) _tempRuneIDList.push_back(item->ItemId);
    return _tempRuneIDList;
}

int32_t Pad_GloveData::GetSuitNum() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetSuitNum_Int32__Delegate", this);
    // Suit searches run from 1 to this number, so suit ids must be consecutive from 1 for all of
    // them to be reached.
    return int32_t(_suitLvl.size());
}

int32_t Pad_GloveData::GetSuitLvl(int32_t suitid) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetSuitLvl_Int32_Int32__Delegate", this, suitid);
    return Lookup(_suitLvl, suitid);
}

const Pairs* Pad_GloveData::GetSuitNeed(int32_t suitid) const {
    CORV_HOTFIX_HOOK(const Pairs*, "__Pad_GloveData__GetSuitNeed_Int32_KeyValuePair__Delegate", this, suitid);
    const auto* table = LoadConfigManager::GloveSuitContainer;
    // The runes that make up a suit are its level 1 cost, whatever level the suit has reached.
    return table ? table->GetCost(suitid, 1) : nullptr;
}

const Pairs* Pad_GloveData::GetSuitCost(int32_t suitid, int32_t lvl) const {
    CORV_HOTFIX_HOOK(const Pairs*, "__Pad_GloveData__GetSuitCost_Int32_Int32_KeyValuePair__Delegate", this, suitid, lvl);
    const auto* table = LoadConfigManager::GloveSuitContainer;
    // A negative level means the current one. The cost belongs to the level being bought, so a
    // suit at level 2 asks for the level 3 entry.
    if (lvl < 0) lvl = GetSuitLvl(suitid);
    return table ? table->GetCost(suitid, lvl + 1) : nullptr;
}

const Pairs* Pad_GloveData::GetCurSuitPro(int32_t suitid) const {
    CORV_HOTFIX_HOOK(const Pairs*, "__Pad_GloveData__GetCurSuitPro_Int32_KeyValuePair__Delegate", this, suitid);
    const auto* table = LoadConfigManager::GloveSuitContainer;
    return table ? table->GetPro(suitid, GetSuitLvl(suitid)) : nullptr;
}

const Pairs* Pad_GloveData::GetNextSuitPro(int32_t suitid) const {
    CORV_HOTFIX_HOOK(const Pairs*, "__Pad_GloveData__GetNextSuitPro_Int32_KeyValuePair__Delegate", this, suitid);
    const auto* table = LoadConfigManager::GloveSuitContainer;
    return table ? table->GetPro(suitid, GetSuitLvl(suitid) + 1) : nullptr;
}

void Pad_GloveData::PageSlots(int32_t id, int32_t page, std::vector<int32_t>& out) const {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__PageSlots_Int32_Int32_List_Void__Delegate", this, id, page, out);
    out.clear();
    // Gives exactly kSlotsPerPage entries, with 0 for empty or unknown slots; IsSuitInUse and
    // CheckPageRed count those zeros.
    for (int32_t pos = 1; pos <= kSlotsPerPage; ++pos) out.push_back(GetRuneData(id, page, pos));
}

bool Pad_GloveData::SuitNeedsIn(int32_t suitid, const std::vector<int32_t>& pool) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__SuitNeedsIn_Int32_List_Boolean__Delegate", this, suitid, pool);
    const Pairs* need = GetSuitNeed(suitid);
    if (!need) return false;
    // Tests only whether each needed item occurs in the pool, in any order. A need for 501 and 502
    // is met by the pool 502, 7, 501, and a suit without a need list is never matched.
    for (const auto& [itemId, count] : *need)
        if (!Contains(pool, itemId)) return false;
    return true;
}

bool Pad_GloveData::IsSuitInUse(int32_t qtid, int32_t page, int32_t suitid) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__IsSuitInUse_Int32_Int32_Int32_Boolean__Delegate", this, qtid, page, suitid);
    if (!_runeData.contains(qtid)) return false;
    std::vector<int32_t> runes;
    PageSlots(qtid, page, runes);
    // A page wears a suit only when it has no empty slot, so this test comes before the needs are
    // compared.
    if (std::count(runes.begin(), runes.end(), 0) != 0) return false;
    return SuitNeedsIn(suitid, runes);
}

void Pad_GloveData::FillPool(int32_t qtid, int32_t page, const std::vector<int32_t>* list) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__FillPool_Int32_Int32_List_Void__Delegate", this, qtid, page, list);
    // The work list is cleared before the copy, so the list passed in must not be _tempSuitList
    // itself.
    _tempSuitList.clear();
    if (list) {
        _tempSuitList = *list;
        return;
    }
    // Without a caller's list the pool is what the page could be built from: the runes already on
    // it plus those in the bag. Empty slots are left out, so 0 never counts as a rune.
    for (int32_t pos = 1; pos <= kSlotsPerPage; ++pos)
        if (int32_t v = GetRuneData(qtid, page, pos); v != 0) _tempSuitList.push_back(v);
    const std::vector<int32_t>& bag = GetBagRunesId();
    _tempSuitList.insert(_tempSuitList.end(), bag.begin(), bag.end());
}

// Asks whether the suit could be put together, while IsSuitInUse asks whether it is already on the
// page. A caller's list replaces both the page and the bag as the source. The pool stays in
// _tempSuitList until the next FillPool.
bool Pad_GloveData::IsSuitCanUse(int32_t qtid, int32_t page, int32_t suitid, const std::vector<int32_t>* list) {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__IsSuitCanUse_Int32_Int32_Int32_List_Boolean__Delegate", this, qtid, page, suitid, list);
    if (!_runeData.contains(qtid)) return false;
    FillPool(qtid, page, list);
    return SuitNeedsIn(suitid, _tempSuitList);
}

bool Pad_GloveData::IsHaveRune(int32_t qtid, int32_t page, int32_t itemid, const std::vector<int32_t>* list) {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__IsHaveRune_Int32_Int32_Int32_List_Boolean__Delegate", this, qtid, page, itemid, list);
    if (!_runeData.contains(qtid)) return false;
    FillPool(qtid, page, list);
    return Contains(_tempSuitList, itemid);
}

int32_t Pad_GloveData::GetSuitIDByList(const std::vector<int32_t>& list) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetSuitIDByList_List_Int32__Delegate", this, list);
    const int32_t n = GetSuitNum();
    // The lowest suit id wins when the list satisfies several; 0 means none, which is why ids
    // start at 1.
    for (int32_t suit = 1; suit <= n; ++suit)
        if (SuitNeedsIn(suit, list)) return suit;
    return 0;
}

int32_t Pad_GloveData::GetCurEquipSuit(int32_t qtid, int32_t page) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_GloveData__GetCurEquipSuit_Int32_Int32_Int32__Delegate", this, qtid, page);
    const int32_t n = GetSuitNum();
    // Again the lowest matching id wins, but here the page must be full as well.
    for (int32_t suit = 1; suit <= n; ++suit)
        if (IsSuitInUse(qtid, page, suit)) return suit;
    return 0;
}

// ---------------------------------------------------------------- replies

void Pad_GloveData::HandleQuantaoUpgrade(const Com::Message::S_QUANTAO_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoUpgrade_S_QUANTAO_UPGRADE_Void__Delegate", this, &msg);
    // Both values must be read before the maps are written. Afterwards IsActive would already see
    // the new level, and the gain in points would come out as 0.
    const bool first = !IsActive() && msg.level() > 0;
    const int32_t before = GetGloveTalent(msg.idx());
    _gloveLevel[msg.idx()] = msg.level();
    _gloveExp[msg.idx()] = msg.exp();
    _gloveTalent[msg.idx()] = msg.point();
    PostUi(PadGloveEvents::UpdateData);
    if (RefreshMainGlove) RefreshMainGlove();
    // Posted only when the player goes from no glove to the first one.
    if (first) PostUi(kUpdateRoleValue);
    // The reply carries the new total, not the gain: 5 points after 3 shows a gain of 2. An equal
    // or lower total shows no message, and the 64-bit difference cannot overflow.
    if (const int64_t gained = int64_t(msg.point()) - before; gained >= 1)
        FloatMid(common::StringFormat::Format(common::GameTexts::Language("glove_upgrade", "getSkillPoint"), gained));
}

void Pad_GloveData::HandleQuantaoPutOn(const Com::Message::S_QUANTAO_PUTON& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoPutOn_S_QUANTAO_PUTON_Void__Delegate", this, &msg);
    // Stored before the event and the refresh hook, so both see the newly worn glove.
    CurEquipID = msg.idx();
    PostUi(PadGloveEvents::SetActive, false);
    if (RefreshMainGlove) RefreshMainGlove();
}

void Pad_GloveData::HandleQuantaoForge(const Com::Message::S_QUANTAO_FORGE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoForge_S_QUANTAO_FORGE_Void__Delegate", this, &msg);
    _gloveForgeFailNum[msg.idx()] = msg.failnum();
    // Has to be stored before GetNextForgeData below, which reads this level to find the next row.
    _gloveForge[msg.idx()] = msg.level();
    PostUi(PadGloveEvents::UpdateData);
    // Automatic forging runs from reply to reply: each one sends the next request until no higher
    // row exists, and then the flag is lowered. A reply that leaves the level unchanged also leads
    // to another request as long as the flag stays set.
    if (!GetNextForgeData(msg.idx()))
        GloveForgeAuto = false;
    else if (GloveForgeAuto)
        CServicesGlove::SendQuantaoForge(msg.idx());
    if (RefreshMainGlove) RefreshMainGlove();
}

// Positions count from 1 across all pages of a glove. Returns null and logs when the glove or slot
// is unknown, with the text in what naming the reply; the pointer is good only until the slot list
// is changed or replaced.
int32_t* Pad_GloveData::SlotAt(int32_t id, int32_t pos, const char* what) {
    CORV_HOTFIX_HOOK(int32_t*, "__Pad_GloveData__SlotAt_Int32_Int32_String_Int32__Delegate", this, id, pos, what);
    auto it = _runeData.find(id);
    if (it == _runeData.end() || pos < 1 || size_t(pos) > it->second.size()) {
        engine::LogErrorF("glove {} reply: gauntlet {} has no rune slot {}", what, id, pos);
        return nullptr;
    }
    return &it->second[size_t(pos - 1)];
}

void Pad_GloveData::HandleQuantaoInlay(const Com::Message::S_QUANTAO_INLAY& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoInlay_S_QUANTAO_INLAY_Void__Delegate", this, &msg);
    // An unknown slot is only logged and the list does not grow; the update event is posted either
    // way.
    if (int32_t* slot = SlotAt(msg.idx(), msg.pos(), "inlay")) *slot = msg.itemid();
    PostUi(PadGloveEvents::UpdateData);
}

void Pad_GloveData::HandleQuantaoUnInlay(const Com::Message::S_QUANTAO_UNINLAY& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoUnInlay_S_QUANTAO_UNINLAY_Void__Delegate", this, &msg);
    if (int32_t* slot = SlotAt(msg.idx(), msg.pos(), "uninlay")) *slot = 0;
    PostUi(PadGloveEvents::UpdateData);
}

void Pad_GloveData::HandleQuantaoOpenPage(const Com::Message::S_QUANTAO_OPEN_PAGE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoOpenPage_S_QUANTAO_OPEN_PAGE_Void__Delegate", this, &msg);
    _runePage[msg.idx()] = msg.page();
    PostUi(PadGloveEvents::UpdateData);
    // Pages count from 1 and the event's index from 0, so a reply with page 2 selects index 1. The
    // page count is stored first, so listeners already find the page open.
    PostUi(PadGloveEvents::SetRuneTog, int32_t(msg.page() - 1));
}

void Pad_GloveData::HandleQuantaoSuitChange(const Com::Message::S_QUANTAO_SUIT_CHANGE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoSuitChange_S_QUANTAO_SUIT_CHANGE_Void__Delegate", this, &msg);
    // Each entry's key is a slot position and its value the rune's item id. An entry with an
    // unknown slot is skipped and the rest still apply.
    for (const auto& entry : msg.inlaylist())
        if (int32_t* slot = SlotAt(msg.idx(), entry.key(), "suit change")) *slot = entry.value();
    _suitLvl[msg.suitid()] = msg.suitlevel();
    PostUi(PadGloveEvents::UpdateData);
}

void Pad_GloveData::HandleQuantaoSuitUpgrade(const Com::Message::S_QUANTAO_SUIT_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoSuitUpgrade_S_QUANTAO_SUIT_UPGRADE_Void__Delegate", this, &msg);
    _suitLvl[msg.suitid()] = msg.level();
    PostUi(PadGloveEvents::UpdateData);
}

void Pad_GloveData::HandleQuantaoSynThetize(const Com::Message::S_QUANTAO_SYNTHETIZE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleQuantaoSynThetize_S_QUANTAO_SYNTHETIZE_Void__Delegate", this, &msg);
    // Shows the new rune and changes no glove state; the bag is not touched here.
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolShowReward)
        tips->ToolShowReward->ShowRewardTip(msg.itemid(), 1, false);
    PostUi(PadGloveEvents::RuneComposeFinish);
}

void Pad_GloveData::HandleResetBdSkill(const Com::Message::S_BD_SKILL_RESET& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleResetBdSkill_S_BD_SKILL_RESET_Void__Delegate", this, &msg);
    // Taking the base off the reset type leaves the glove id, so kResetTypeBase + 2 sets the
    // points of glove 2.
    _gloveTalent[msg.type() - kResetTypeBase] = msg.skillpoint();
    _tempskillids.clear();
    for (const auto& [base, skillId] : _skillData)
        if (const T_base_bd_skill* row = BdSkill(skillId); row && row->MINI_TYPE + kResetTypeBase == msg.type())
            _tempskillids.push_back(base);
    for (int32_t base : _tempskillids) _skillData[base] = 0;
    PostUi(PadGloveEvents::UpdateData);
}

void Pad_GloveData::HandleUpgradeSkill(const Com::Message::S_BD_SKILL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleUpgradeSkill_S_BD_SKILL_UPGRADE_Void__Delegate", this, &msg);
    // The row of the old skill leads to the base id, and the new skill id is stored under it. An
    // unknown old id changes nothing.
    if (const T_base_bd_skill* row = BdSkill(msg.skillid())) _skillData[row->BASE_SKILL_ID] = msg.newskillid();
    PostUi(PadGloveEvents::UpdateData);
}

void Pad_GloveData::HandleGetSkillData(const Com::Message::S_GET_SKILL_DATA& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__HandleGetSkillData_S_GET_SKILL_DATA_Void__Delegate", this, &msg);
    for (const auto& skill : msg.bdskillmsg())
        if (const T_base_bd_skill* row = BdSkill(skill.skillid()); row && row->NEW_TYPE == kTalentNewType)
            _skillData[row->BASE_SKILL_ID] = skill.skillid();
}

// ---------------------------------------------------------------- red dots

void Pad_GloveData::EnsureRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__EnsureRed_Void__Delegate", this);
    // Lets a single Check method be called before the first full pass. CheckSingleRed fills
    // _gloveRed before it calls those methods, so they do not come back here into another pass.
    if (_gloveRed.empty()) CheckSingleRed();
}

// Runs the full pass and returns the dot for the whole feature. Flags are lowered first, then set
// again for all gloves, and the worn glove's flags give the answer.
bool Pad_GloveData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__CheckSingleRed_Boolean__Delegate", this);
    _strong->Clear();
    if (auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) role->StrongRed.AddList(_strong);
    // Flags are lowered in place (the map keeps its nodes, so a pass allocates nothing); only
    // gloves past the count are dropped.
    for (auto it = _gloveRed.begin(); it != _gloveRed.end();) {
        if (it->first < 1 || it->first > _gloveNum) {
            // erase returns the next iterator; the erased one must not be advanced.
            it = _gloveRed.erase(it);
        } else {
            it->second = {};
            ++it;
        }
    }
    // Adds an entry for each glove still lacking one, so the checks below and EnsureRed find the
    // map filled.
    for (int32_t id = 1; id <= _gloveNum; ++id) _gloveRed[id] = {};
    const bool active = CheckActiveRed();
    // With no glove worn only an activation can raise the dot, and the other flags stay lowered.
    if (CurEquipID < 1) return active;
    if (CurEquipID > _gloveNum) return false;
    CheckUpgradeRed();
    CheckForgeRed();
    CheckTalentRed();
    CheckRuneRed();
    // With a glove worn its own four flags decide, and an activation dot on another glove does not
    // count here. The rune flag is returned but has no entry in the strong list.
    const auto& worn = _gloveRed[CurEquipID];
    _strong->Add(StrongEnum::UPLEVEL_GLOVE, worn[kRedUpgrade]);
    _strong->Add(StrongEnum::FORGE_GLOVE, worn[kRedForge]);
    _strong->Add(StrongEnum::ADDPOINT_GLOVE, worn[kRedTalent]);
    return worn[kRedUpgrade] || worn[kRedForge] || worn[kRedTalent] || worn[kRedRune];
}

bool Pad_GloveData::CheckActiveRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__CheckActiveRed_Boolean__Delegate", this);
    EnsureRed();
    const RoleInfo* role = PlayerManager::characterInfo;
    bool any = false;
    for (int32_t id = 1; id <= _gloveNum; ++id) {
        bool red = false;
        // An active glove gets no row and so no activation dot; for the others this is the level 1
        // row.
        const T_base_quantao* next = IsGloveActive(id) ? nullptr : GetNextGloveData(id);
        if (next && role && CostMet(next->COST_ITEM)) {
            const Parts cond = SplitParts(next->CONDITION);
            // The condition must have exactly three pieces: role level, combpt and wuxun. With
            // "30,5000,200" a role at 35, 5000 and 100 gets no dot, since all three must be
            // reached; a negative level waives only the level test.
            if (cond.n == 3) {
                const int32_t level = ExtensionMethods::ToInt(cond.v[0]);
                red = (level < 0 || int64_t(role->level) >= level) && role->combpt >= ExtensionMethods::ToInt(cond.v[1]) &&
                      role->wuxun >= ExtensionMethods::ToInt(cond.v[2]);
            }
        }
        _gloveRed[id][kRedActive] = red;
        any = any || red;
    }
    return any;
}

bool Pad_GloveData::CheckUpgradeRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__CheckUpgradeRed_Boolean__Delegate", this);
    EnsureRed();
    bool any = false;
    for (int32_t id = 1; id <= _gloveNum; ++id) {
        bool red = false;
        if (const T_base_quantao* next = IsGloveActive(id) ? GetNextGloveData(id) : nullptr)
            config::ForEachPiece(next->EXP_ITEM, ';', [&red](std::string_view part) {
                const Parts p = SplitParts(part);
                // One piece of any listed item is enough, and the pieces after the id are not
                // looked at. With "201,10;202,50" a single 202 in the bag raises the dot.
                red = red || (!p.v[0].empty() && BagCount(ExtensionMethods::ToInt(p.v[0])) >= 1);
            });
        _gloveRed[id][kRedUpgrade] = red;
        any = any || red;
    }
    return any;
}

bool Pad_GloveData::CheckForgeRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__CheckForgeRed_Boolean__Delegate", this);
    EnsureRed();
    bool any = false;
    for (int32_t id = 1; id <= _gloveNum; ++id) {
        const T_base_quantao_forge* next = IsGloveActive(id) ? GetNextForgeData(id) : nullptr;
        // At the top forge level there is no next row, so the dot stays off however full the bag
        // is.
        const bool red = next && CostMet(next->COST_ITEM);
        _gloveRed[id][kRedForge] = red;
        any = any || red;
    }
    return any;
}

bool Pad_GloveData::CheckTalentRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__CheckTalentRed_Boolean__Delegate", this);
    EnsureRed();
    bool any = false;
    for (int32_t id = 1; id <= _gloveNum; ++id) {
        // Any unspent point raises the dot; unlike the upgrade and forge checks this does not ask
        // whether the glove is active.
        const bool red = GetGloveTalent(id) > 0;
        _gloveRed[id][kRedTalent] = red;
        any = any || red;
    }
    return any;
}

bool Pad_GloveData::CheckRuneRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__CheckRuneRed_Boolean__Delegate", this);
    EnsureRed();
    bool any = false;
    for (int32_t id = 1; id <= _gloveNum; ++id) {
        auto& pages = PageRed[id];
        // Lowered before the tests, so pages that are not open, and gloves that are not active, do
        // not keep flags from an earlier pass.
        pages.fill(false);
        bool red = false;
        if (IsGloveActive(id) && _runeData.contains(id)) {
            // Capped at kPages, because the page number from the server becomes an index into an
            // array meant for kPages flags.
            const int32_t open = std::min(kPages, GetRunePageNum(id));
            for (int32_t page = 1; page <= open; ++page) {
                // The page flag is stored before it is merged into red, so each open page is
                // tested even after one has already raised the dot.
                pages[size_t(page - 1)] = CheckPageRed(id, page);
                red = red || pages[size_t(page - 1)];
            }
        }
        _gloveRed[id][kRedRune] = red;
        any = any || red;
    }
    return any;
}

// True when the bag holds a rune worth putting into an empty slot of this page. A full page, a
// missing bag or an unknown glove gives false.
bool Pad_GloveData::CheckPageRed(int32_t id, int32_t page) {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__CheckPageRed_Int32_Int32_Boolean__Delegate", this, id, page);
    _tempbaglist.clear();
    if (!_runeData.contains(id)) return false;
    PageSlots(id, page, _tempbaglist);
    const auto empty = std::count(_tempbaglist.begin(), _tempbaglist.end(), 0);
    if (empty == 0) return false;
    const ItemPack* bag = BagItems ? BagItems() : nullptr;
    if (!bag) return false;
    for (const auto& [bagId, item] : *bag) {
        // A rune the page already holds is passed over, so a second copy of it raises no dot.
        if (!item || !IsRune(item->ItemConfig) || Contains(_tempbaglist, item->ItemId)) continue;
        // With two or more empty slots any rune new to the page is enough, and suits are not
        // looked at.
        if (empty >= 2) return true;
        // The last empty slot: only a rune that completes no suit is worth a dot. One that would
        // complete a suit never lights it, whether or not another page already wears that suit.
        _tempsuitlist.clear();
        // Empty slots are dropped before the candidate is added: a page of 11, 0 and 12 tried with
        // rune 13 gives the list 11, 12, 13.
        for (int32_t v : _tempbaglist)
            if (v != 0) _tempsuitlist.push_back(v);
        _tempsuitlist.push_back(item->ItemId);
        if (GetSuitIDByList(_tempsuitlist) == 0) return true;
    }
    return false;
}

bool Pad_GloveData::GetGloveRed(int32_t id, int32_t page) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__GetGloveRed_Int32_Int32_Boolean__Delegate", this, id, page);
    auto it = _gloveRed.find(id);
    // The second argument is one of the kRed flag indexes counted from 0, not a rune page. An
    // unknown glove or an index out of range reads as false.
    return it != _gloveRed.end() && page >= 0 && page < kRedFlags && it->second[size_t(page)];
}

bool Pad_GloveData::GetPageRed(int32_t id, int32_t page) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__GetPageRed_Int32_Int32_Boolean__Delegate", this, id, page);
    auto it = PageRed.find(id);
    // Here the page is a real rune page counted from 1, so page 1 reads element 0.
    return it != PageRed.end() && page >= 1 && page <= kPages && it->second[size_t(page - 1)];
}

// ---------------------------------------------------------------- effect switches

std::string Pad_GloveData::SelfEffectKey() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_GloveData__SelfEffectKey_String__Delegate", nullptr);
    return RoleKey("_glove_selfeffect");
}

std::string Pad_GloveData::AllEffectKey() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_GloveData__AllEffectKey_String__Delegate", nullptr);
    return RoleKey("_glove_alleffect");
}

bool Pad_GloveData::HideSelfEffect() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__get_HideSelfEffect_Boolean__Delegate", this);
    // Answers from memory and does not read the stored setting.
    return _selfEffect;
}

void Pad_GloveData::SetHideSelfEffect(bool value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__set_HideSelfEffect_Boolean_Void__Delegate", this, value);
    // Set before the hook runs, so a redraw that asks HideSelfEffect gets the new value. If no
    // role is known the change is kept in memory and not saved.
    _selfEffect = value;
    if (ShowMainGlove) ShowMainGlove();
    if (const std::string key = SelfEffectKey(); !key.empty()) engine::Settings::SetInt(key, value ? 1 : 0);
}

bool Pad_GloveData::HideAllEffect() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_GloveData__get_HideAllEffect_Boolean__Delegate", this);
    return _allEffect;
}

void Pad_GloveData::SetHideAllEffect(bool value) {
    CORV_HOTFIX_HOOK(void, "__Pad_GloveData__set_HideAllEffect_Boolean_Void__Delegate", this, value);
    _allEffect = value;
    // Written before the other players dress again: they read the stored setting.
    if (const std::string key = AllEffectKey(); !key.empty()) engine::Settings::SetInt(key, value ? 1 : 0);
    // Also runs when no role was known and nothing could be stored; the new value is therefore
    // passed along as an argument.
    if (ShowRemoteGlove) ShowRemoteGlove(value);
}
