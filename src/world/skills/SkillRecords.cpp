/*
 * Implements the small records behind the skill pages: skill rows and their costs, red-dot checks,
 * ambit levels and combos. The records take their fixed data from config tables and compare it
 * with the current role in PlayerManager::characterInfo, which may be null and is then treated as
 * not qualifying or as level 0. Table rows and finished combo texts are kept after the first
 * request, whereas answers that depend on the role are worked out on each call. Item costs are
 * either pooled items owned through SkillCostItems or a temporary list for a quick check.
 */
#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_combo_skill_client.h"
#include "config/tables/T_base_skill_ambit.h"
#include "config/tables/T_base_zd_skill.h"
#include "core/data/GameConst.h"
#include "session/GameServices.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "protocol/proto/skill.pb.h"
#include "protocol/proto/skill_records.pb.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/CombInfo.h"
#include "world/skills/FlySkillInfo.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillRecords.h"
#include "world/skills/skillsInfo.h"

namespace {

// Fills only the first %s: "Lv %s" with "5" gives "Lv 5". A text without the mark comes back
// unchanged, so a missing placeholder loses the value silently.
std::string Replace1(std::string text, const std::string& value) {
    if (size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, value);
    return text;
}

// Opening colour tag in front of combo texts. It also makes those cached strings non-empty even
// when the text behind it is empty.
constexpr const char* kFontC2 = "[2E5B90]";

}  // namespace

// ---- cost lists ----

SkillCostItems& SkillCostItems::operator=(std::optional<std::vector<BagItemPtr>> items) {
    // No value drops this holder's share and leaves it null, which differs from an engaged but
    // empty list: operator bool is false for the first and true for the second, while empty() is
    // true for both.
    if (!items) {
        items_.reset();
        return *this;
    }
    // The custom deleter ties the pooled items to the list: when the last copy of the holder goes,
    // each item is released to the pool and then the vector is deleted. An item must therefore not
    // be released by hand or placed in two separately assigned lists, or it would go back twice.
    items_ = std::shared_ptr<const std::vector<BagItemPtr>>(new std::vector<BagItemPtr>(std::move(*items)),
                                                          [](const std::vector<BagItemPtr>* list) {
                                                              for (BagItemPtr item : *list) BagItemEntity::Release(item);
                                                              delete list;
                                                          });
    return *this;
}

// ---- skillsInfo ----

std::shared_ptr<skillsInfo> skillsInfo::Clone() const {
    // Copies member by member. A cost held in SkillCostItems is shared with the source, not
    // duplicated, so the items live until both records have let go.
    CORV_HOTFIX_HOOK(std::shared_ptr<skillsInfo>, "__skillsInfo__Clone_skillsInfo__Delegate", this);
    return std::make_shared<skillsInfo>(*this);
}

// Turns the record into its not yet learned form: level 0, with the activation requirements in
// place of the upgrade ones. CanUpSkill then judges activation with the same code. The previous
// values are overwritten, so a record that still needs them must be cloned first.
void skillsInfo::SetAciveItem() {
    CORV_HOTFIX_HOOK(void, "__skillsInfo__SetAciveItem_Void__Delegate", this);
    SkLvl = 0;
    StudyLevel = AcitveLevel;
    ZzLevel = AcitveZzLevel;
    ZzCareer = AcitveZzCareer;
    CostMoney = AcitveCostMoney;
    CostItem = AcitveCostItem;
    CostXinFa = AcitveCostXinFa;
}

// Looked up by BaseSkillId, so the levels of a skill share one name.
std::string skillsInfo::GetSkillName() const {
    CORV_HOTFIX_HOOK(std::string, "__skillsInfo__GetSkillName_String__Delegate", this);
    return common::GameTexts::Language("skillname", std::to_string(BaseSkillId));
}

// Every test must pass, and the first failure ends the check; the item count comes late, after the
// plain number comparisons. Without a role the answer is no.
bool skillsInfo::CanUpSkill() const {
    CORV_HOTFIX_HOOK(bool, "__skillsInfo__CanUpSkill_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return false;
    if (role->XinFaEnergy < CostXinFa) return false;
    if (IsMax) return false;
    // A negative StudyLevel means no level requirement. Both sides are widened to 64 bits so that
    // signed and unsigned values compare correctly.
    if (StudyLevel >= 0 && static_cast<int64_t>(role->level) < static_cast<int64_t>(StudyLevel)) return false;
    if (role->ZzLevel < ZzLevel) return false;
    // The career must match exactly; a higher ZzLevel does not make up for it.
    if (role->ZzCAREER != ZzCareer) return false;
    if (role->gold < static_cast<int64_t>(CostMoney)) return false;
    if (!CostItem.empty() && !UIUtility::HasEngouchItem(CostItem.get())) return false;
    // A skill may not pass the role's level: at role level 20, a skill of level 19 can still go up
    // and one of level 20 cannot.
    return static_cast<int64_t>(SkLvl) < static_cast<int64_t>(role->level);
}

// ---- CombSkillInfo, SkillTalentRed ----

CombSkillInfo::CombSkillInfo(std::string_view entry) {
    if (entry.empty()) return;
    auto parts = ExtensionMethods::StringSplit(std::string(entry), ",");
    if (parts.size() != 3) return;
    KeyCode = parts[0];
    SkId = ExtensionMethods::ToInt(parts[2]);
    const auto* table = LoadConfigManager::ZdSkillContainer;
    // Without the table or the row, CasterTime keeps its default while KeyCode and SkId stay set.
    if (const T_base_zd_skill* row = table ? table->dict.Get(SkId) : nullptr) CasterTime = row->CASTER_TIME;
}

bool SkillBaseRed::LevelGateOpen() {
    CORV_HOTFIX_HOOK(bool, "__SkillBaseRed__LevelGateOpen_Boolean__Delegate", nullptr);
    const GameConst* gc = GameServices::GameConst;
    // A negative limit opens the gate for everyone, and absent constants count as such a limit.
    // With a limit of 0 or more a role is required, so the gate is closed until there is one.
    const int32_t need = gc ? gc->CheckSkillLevel() : -1;
    const RoleInfo* role = PlayerManager::characterInfo;
    return need < 0 || (role && static_cast<int64_t>(role->level) >= need);
}

// One lit entry is enough, and an empty list gives false. The level gate is tested first, which
// saves asking the entries while the feature is closed.
bool SkillTogRed::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__SkillTogRed__CanRed_Boolean__Delegate", this);
    if (!SkillBaseRed::LevelGateOpen()) return false;
    return std::any_of(BaseReds.begin(), BaseReds.end(), [](const SkillBaseRed& r) { return r.CanRed(); });
}

bool SkillTypeTog::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__SkillTypeTog__CanRed_Boolean__Delegate", this);
    if (!SkillBaseRed::LevelGateOpen()) return false;
    return std::any_of(TypeTogs.begin(), TypeTogs.end(), [](const SkillTogRed& t) { return t.CanRed(); });
}

bool SkillTalentRed::CanRed() const {
    CORV_HOTFIX_HOOK(bool, "__SkillTalentRed__CanRed_Boolean__Delegate", this);
    NewSkillsData* data = NewSkillsData::Instance();
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!data || !role) return false;
    const int32_t put = data->GetAllTalentPutPoint();
    // Free points are the role's total less those already put: 12 in total with 9 put leaves 3.
    // The dot also stays off once the put points equal the maximum, since further points could not
    // be spent.
    if (role->ZzSkillPoint - put <= 0 || put == data->MaxTalentPoint()) return false;
    // A type whose list exists but is empty does not count, so emptying a list is as good as
    // removing it.
    return std::any_of(Red.begin(), Red.end(), [](const auto& kv) { return !kv.second.empty(); });
}

// Creates the type's list on first use and ignores an id already in it, so repeated calls are
// harmless. Order of arrival is kept.
void SkillTalentRed::AddSk(int32_t type, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__SkillTalentRed__AddSk_Int32_Int32_Void__Delegate", this, type, id);
    auto& list = Red[type];
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// ---- FlySkillInfo ----

FlySkillInfo::FlySkillInfo(const Com::Message::PlayerSkillAmbitMsg* msg) {
    if (!msg) return;
    AmbitId = msg->ambitid();
    BaseSkillId = msg->baseskillid();
    Level = msg->level();
    Exp = msg->exp();
}

// Walks the whole table and returns the first row matching both values, or null. The pointer leads
// into the config table and must not outlive it; Cur and Next keep their result to avoid repeating
// the walk.
const T_base_skill_ambit* FlySkillInfo::GetData(int32_t baseId, int32_t level) {
    CORV_HOTFIX_HOOK(const T_base_skill_ambit*, "__FlySkillInfo__GetData_Int32_Int32_Object__Delegate", nullptr, baseId,
                     level);
    const auto* table = LoadConfigManager::SkillAmbitContainer;
    if (!table) return nullptr;
    for (const T_base_skill_ambit& row : table->list)
        if (row.BASE_SKILL_ID == baseId && row.SKILL_AMBIT_LEVEL == level) return &row;
    return nullptr;
}

const T_base_skill_ambit* FlySkillInfo::Cur() {
    CORV_HOTFIX_HOOK(const T_base_skill_ambit*, "__FlySkillInfo__Cur_Object__Delegate", this);
    // An ambit not learned yet shows the row of level 1. A found row is kept and not looked up
    // again here, while a miss stays null and is searched for on the next call.
    if (!cur_) cur_ = GetData(BaseSkillId, IsLearn() ? Level : 1);
    return cur_;
}

const T_base_skill_ambit* FlySkillInfo::Next() {
    CORV_HOTFIX_HOOK(const T_base_skill_ambit*, "__FlySkillInfo__Next_Object__Delegate", this);
    if (!next_) next_ = GetData(BaseSkillId, Level + 1);
    return next_;
}

// The items come from the pool and belong to the returned holder; a caller that only needs a yes
// or no can use GetTmpCostItems instead.
SkillCostItems FlySkillInfo::GetCostItems() {
    CORV_HOTFIX_HOOK(SkillCostItems, "__FlySkillInfo__GetCostItems_Object__Delegate", this);
    SkillCostItems items;
    if (IsMax()) return items;
    // Next() is dereferenced without a test, so IsMax() has to be true whenever there is no next
    // row.
    items = UIUtility::GetListItemByStr(Next()->COST_ITEM);
    return items;
}

const std::vector<BaseItemInfo*>* FlySkillInfo::GetTmpCostItems() {
    CORV_HOTFIX_HOOK(const std::vector<BaseItemInfo*>*, "__FlySkillInfo__GetTmpCostItems_List__Delegate", this);
    if (IsMax()) return nullptr;
    return UIUtility::GetTempBaseItemInfoList(Next()->COST_ITEM);
}

namespace {
// Splits the row's add text into attribute type and value, in that order. A null row gives an
// empty list, which lets the getters below fall back to 0 by checking the size alone.
std::vector<std::string> AddParts(const T_base_skill_ambit* row) {
    return row ? ExtensionMethods::StringSplit(row->SKILL_AMBIT_ADD, ",") : std::vector<std::string>{};
}
}  // namespace

int32_t FlySkillInfo::GetAddAttType() {
    CORV_HOTFIX_HOOK(int32_t, "__FlySkillInfo__GetAddAttType_Int32__Delegate", this);
    auto parts = AddParts(Cur());
    return parts.empty() ? 0 : ExtensionMethods::ToInt(parts[0]);
}

int32_t FlySkillInfo::GetAddAttValue() {
    CORV_HOTFIX_HOOK(int32_t, "__FlySkillInfo__GetAddAttValue_Int32__Delegate", this);
    auto parts = AddParts(Cur());
    // The table holds tenths of a percent and the division drops the rest: 125 becomes 12, shown
    // as 12%.
    return parts.size() < 2 ? 0 : ExtensionMethods::ToInt(parts[1]) / 10;
}

int32_t FlySkillInfo::GetNextAddValue() {
    CORV_HOTFIX_HOOK(int32_t, "__FlySkillInfo__GetNextAddValue_Int32__Delegate", this);
    if (!IsLearn() || IsMax()) return 0;
    auto parts = AddParts(Next());
    const int32_t next = parts.size() < 2 ? 0 : ExtensionMethods::ToInt(parts[1]) / 10;
    // Both values are cut to whole percent before subtracting, so the gain agrees with the numbers
    // on display: 129 and 130 become 12 and 13, a gain of 1.
    return next - GetAddAttValue();
}

std::string FlySkillInfo::GetAttStr() {
    CORV_HOTFIX_HOOK(std::string, "__FlySkillInfo__GetAttStr_String__Delegate", this);
    return common::GameTexts::Language("Skillpanel", "FlyAttKey" + std::to_string(GetAddAttType())) +
           std::to_string(GetAddAttValue()) + "%";
}

std::string FlySkillInfo::GetNextAttStr() {
    CORV_HOTFIX_HOOK(std::string, "__FlySkillInfo__GetNextAttStr_String__Delegate", this);
    const int32_t v = GetNextAddValue();
    // Zero stands for not learned, at maximum or no visible gain, and in each case the page gets
    // an empty text instead of "0%".
    return v == 0 ? std::string() : std::to_string(v) + "%";
}

bool FlySkillInfo::CanUpSkill() {
    CORV_HOTFIX_HOOK(bool, "__FlySkillInfo__CanUpSkill_Boolean__Delegate", this);
    const GameConst* gc = GameServices::GameConst;
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t open = gc ? gc->OpenSkillFlyLevel() : -1;
    // With a limit of 0 or more a missing role fails; a negative limit or absent constants skip
    // the test.
    if (open >= 0 && (!role || static_cast<int64_t>(role->level) < open)) return false;
    // Must come before the item check, because GetTmpCostItems returns null at the maximum level.
    if (IsMax()) return false;
    // The shared temporary list is enough for a yes or no; nothing keeps it.
    return UIUtility::HasEngouchItem(GetTmpCostItems());
}

// ---- CombInfo ----

CombInfo::CombInfo(const T_base_combo_skill_client* row) {
    if (!row) return;
    Id = row->COMBO_SKILL_ID;
    Icon = "comdicon=" + row->ICON;
    // Each piece between semicolons becomes one key step, in order. A malformed piece still adds
    // an entry with default values, so it counts towards the size that GetCombName uses.
    for (const std::string& piece : ExtensionMethods::StringSplit(row->COMBO_SKILL_CMD_SET, ";"))
        CombSkillInfo.emplace_back(piece);
    Word = std::string(kFontC2) + common::GameTexts::Language("CombWord", row->COMBO_WORDS_1);
    openLevel = row->LEVEL;
    openZzLevel = row->ZZ_LEVEL;
    CombShowLevel = row->SKILL_LEVEL;
}

bool CombInfo::IsActive() const {
    CORV_HOTFIX_HOOK(bool, "__CombInfo__IsActive_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? role->level : 0;
    // A negative openLevel means no role level is needed. Without a role both levels count as 0,
    // so a combo with no real requirement is active even then.
    if (openLevel >= 0 && level < openLevel) return false;
    return (role ? role->ZzLevel : 0) >= openZzLevel;
}

const std::string& CombInfo::GetCombName() {
    CORV_HOTFIX_HOOK(const std::string&, "__CombInfo__GetCombName_String__Delegate", this);
    // The name is built once and kept, so a later change of the language texts does not reach it.
    if (!CombName.empty()) return CombName;
    const size_t n = CombSkillInfo.size();
    std::string number;
    if (n <= 9) {
        number = common::GameTexts::Language("common", "Number" + std::to_string(n));
    } else {
        const std::string digits = std::to_string(n);
        // The name is joined from the text for ten and the text for the last digit: 12 keys give
        // Number10 followed by Number2.
        number = common::GameTexts::Language("common", "Number10") +
                 common::GameTexts::Language("common", std::string("Number") + digits[1]);
    }
    CombName = Replace1(common::GameTexts::Language("Skillpanel", "CombName"), number);
    return CombName;
}

const std::string& CombInfo::GetCombLevel() {
    CORV_HOTFIX_HOOK(const std::string&, "__CombInfo__GetCombLevel_String__Delegate", this);
    // CombShowLevel must be set before the first call, since the finished text is kept.
    if (CombLevel.empty())
        CombLevel = kFontC2 + Replace1(common::GameTexts::Language("Skillpanel", "CombLevel"), std::to_string(CombShowLevel));
    return CombLevel;
}

const std::string& CombInfo::GetCombCmd() {
    CORV_HOTFIX_HOOK(const std::string&, "__CombInfo__GetCombCmd_String__Delegate", this);
    if (!cmd.empty()) return cmd;
    std::string keys;
    // The dash goes before each key but the first, so keys A, B and C give "A-B-C" behind the
    // colour tag.
    for (size_t i = 0; i < CombSkillInfo.size(); ++i) keys += (i ? "-" : "") + CombSkillInfo[i].KeyCode;
    cmd = kFontC2 + keys;
    return cmd;
}

const std::string& CombInfo::GetCombOpenCon() {
    CORV_HOTFIX_HOOK(const std::string&, "__CombInfo__GetCombOpenCon_String__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    const int32_t level = role ? static_cast<int32_t>(role->level) : 0;
    const int32_t zz = role ? role->ZzLevel : 0;
    // Rebuilt on each call because the colours depend on the role's present levels. The returned
    // reference is to this member, so its text changes with the next call.
    openConditon.clear();
    // Requirements of 0 or below are left out, and when neither applies the text is empty.
    if (openLevel > 0)
        openConditon += UIUtility::GetColor(level, openLevel) +
                        Replace1(common::GameTexts::Language("Skillpanel", "CombOpenLevel"), std::to_string(openLevel)) +
                        "[-]";
    if (openZzLevel > 0)
        openConditon += "\n" + UIUtility::GetColor(zz, openZzLevel) +
                        Replace1(common::GameTexts::Language("Skillpanel", "CombOpenZzLevel"), std::to_string(openZzLevel));
    return openConditon;
}
