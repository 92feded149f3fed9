/*
 * Holds the local player's tail state (level, refined skills, active hearts, enchant step and
 * element points) and derives fight values and red dots from it. Server replies enter through the
 * Handle methods, which store the new values first and then post a PadTailEvents message, so a
 * listener that reads back sees the new state. The getters join that state with the config tables
 * on each call, and a missing table or row gives null, 0 or false. Tab opening depends on a level
 * list that is parsed once and kept. The red dot checks are not pure reads: they rewrite flags and
 * can use up a counter.
 */
#include "features/tail/Pad_TailData.h"

#include <set>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/RewardCell.h"
#include "common/WrapInt.h"
#include "config/LoadConfigManager.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_tail.h"
#include "config/tables/T_base_tail_addpoint.h"
#include "config/tables/T_base_tail_bless.h"
#include "config/tables/T_base_tail_enchant.h"
#include "engine/Log.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/tail/PadTailEvents.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongTail.h"
#include "hotfix/Hook.h"
#include "protocol/proto/tail.pb.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace {

// Nothing reads this constant; constructing it during static initialization is what ties the class
// to the name TailData.
const PadDataManager::Registration<Pad_TailData> kRegistration("TailData");

// Bounds the set loop in GetBlessFightValue to BLESS_ID 1 to 5. An active heart with BLESS_ID 6
// would still add its own PRO, but the BLESS_PRO of its set would be left out until this is
// raised.
constexpr int32_t kBlessCount = 5;
constexpr std::string_view kOpenLevelKey = "tail_openlevel";

using common::WrapInt;

// A missing required row is reported once per process; the value reads as 0 or empty.
void ReportMissing(const std::string& what) {
    // The set lives as long as the process, and insert tells whether the text is new. The red dot
    // checks look up the same constants on every run, so without it one absent row would be logged
    // again each time.
    static std::set<std::string> reported;
    if (reported.insert(what).second) engine::LogError("tail: missing config row " + what + ", read as 0");
}

// Looks in the table before calling the getter, so an absent row is logged and reads as 0, and the
// getter runs only for a row that exists.
int32_t RequiredConstant(const char* key) {
    const auto* c = LoadConfigManager::CommonConstantContainer;
    if (!c || !c->dict.Get(std::string(key))) {
        ReportMissing(std::string("common constant ") + key);
        return 0;
    }
    return LoadConfigManager::GetCommonConstant(key);
}

std::string RequiredExt(int32_t key) {
    const auto* c = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = c ? c->Dic.Get(key) : nullptr;
    if (!row) {
        ReportMissing("common constant ext " + std::to_string(key));
        return {};
    }
    return row->VALUE;
}

const RoleInfo* Role() { return PlayerManager::characterInfo; }

// Without a bagCount callback the bag counts as empty, so an item cost above 0 can't be met.
int64_t OwnedCount(int32_t itemId) {
    const auto& s = RewardCell::services();
    return s.bagCount ? s.bagCount(itemId) : 0;
}

// The fight value of an attribute pair list: each "id,value" entry truncated by itself; short
// entries and attributes without a weight add nothing.
int32_t PairsFightValue(std::string_view text) {
    // For "1,100,7;2" the first entry is weighed as attribute 1 with value 100, the 7 is cut off,
    // and "2" is skipped because it has no comma.
    int32_t sum = 0;
    config::ForEachPiece(text, ';', [&sum](std::string_view entry) {
        const size_t comma = entry.find(',');
        if (comma == std::string_view::npos) return;
        std::string_view value = entry.substr(comma + 1);
        value = value.substr(0, value.find(','));
        sum = WrapInt::Add(sum, UIUtility::GetOneAttCombtp(ExtensionMethods::ToInt(entry.substr(0, comma)),
                                                           ExtensionMethods::ToInt(value)));
    });
    return sum;
}

// "base,level;..." entries with at least two parts, in order.
Pad_TailData::SkillList ParseSkills(std::string_view text) {
    Pad_TailData::SkillList out;
    config::ForEachPiece(text, ';', [&out](std::string_view entry) {
        const size_t comma = entry.find(',');
        if (comma == std::string_view::npos) return;
        std::string_view value = entry.substr(comma + 1);
        value = value.substr(0, value.find(','));
        out.emplace_back(ExtensionMethods::ToInt(entry.substr(0, comma)), ExtensionMethods::ToInt(value));
    });
    return out;
}

// Copies each key and value, so the list stays valid after the message is gone. Order and
// duplicate keys are kept.
Pad_TailData::SkillList FromMessages(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    Pad_TailData::SkillList out;
    out.reserve(size_t(list.size()));
    for (const auto& e : list) out.emplace_back(e.key(), e.value());
    return out;
}

const std::vector<T_base_tail_bless>* BlessRows() {
    const auto* c = LoadConfigManager::TailBlessContainer;
    return c ? &c->list : nullptr;
}

}  // namespace

// _strong is created here because CheckSingleRed uses it without a null check.
Pad_TailData::Pad_TailData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)), _strong(std::make_shared<StrongTail>()) {}

Pad_TailData::~Pad_TailData() = default;

// ---- level and model ----

void Pad_TailData::SetTailLevel(int32_t level) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__set_TailLevel_Int32_Void__Delegate", this, level);
    // The model callback runs only when the level changes and the new level has a row. It runs
    // before tailLevel is assigned, so a callback that calls GetTailModel() without an argument
    // would still get the old model; it should use the id passed to it.
    if (level != tailLevel) {
        const auto* c = LoadConfigManager::TailContainer;
        if (const T_base_tail* row = c ? c->dict.Get(level) : nullptr; row && UpdateMainPlayerTail)
            UpdateMainPlayerTail(row->MODEL_ID);
    }
    tailLevel = level;
}

int32_t Pad_TailData::GetTailModel() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetTailModel_Int32__Delegate", this);
    return GetTailModel(tailLevel);
}

// A level without a row gives model 0, so callers have to treat 0 as no model.
int32_t Pad_TailData::GetTailModel(int32_t taillvl) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetTailModel_Int32_Int32__Delegate", this, taillvl);
    const auto* c = LoadConfigManager::TailContainer;
    const T_base_tail* row = c ? c->dict.Get(taillvl) : nullptr;
    return row ? row->MODEL_ID : 0;
}

const T_base_tail* Pad_TailData::GetActiveTailData() const {
    CORV_HOTFIX_HOOK(const T_base_tail*, "__Pad_TailData__GetActiveTailData_T_base_tail__Delegate", this);
    const auto* c = LoadConfigManager::TailContainer;
    return c ? c->dict.Get(1) : nullptr;
}

const T_base_tail* Pad_TailData::GetTailUplvlData() const {
    CORV_HOTFIX_HOOK(const T_base_tail*, "__Pad_TailData__GetTailUplvlData_T_base_tail__Delegate", this);
    const auto* c = LoadConfigManager::TailContainer;
    return c ? c->dict.Get(tailLevel) : nullptr;
}

// Null once no row exists for the following level, which CheckUpLvlRed reads as nothing left to
// upgrade.
const T_base_tail* Pad_TailData::GetTailNextUplvlData() const {
    CORV_HOTFIX_HOOK(const T_base_tail*, "__Pad_TailData__GetTailNextUplvlData_T_base_tail__Delegate", this);
    const auto* c = LoadConfigManager::TailContainer;
    return c ? c->dict.Get(tailLevel + 1) : nullptr;
}

void Pad_TailData::ParseLevelLimit() {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__ParseLevelLimit_Void__Delegate", this);
    std::vector<int32_t> levels;
    if (const T_base_general* row = LoadConfigManager::GetGeneralConfig(kOpenLevelKey)) {
        config::ForEachPiece(row->VALUE, ',', [&levels](std::string_view p) { levels.push_back(ExtensionMethods::ToInt(p)); });
    } else {
        ReportMissing("general " + std::string(kOpenLevelKey));
    }
    // Stored even when the config row is missing. The empty list then counts as parsed, so
    // CheckTogShow keeps every tab closed and does not look the row up again.
    _levelLimit = std::move(levels);
}

// Compares the tail level with the entry at the tab's index. With limits "1,5,10" and tail level
// 5, indexes 0 and 1 are open, 2 is closed, and 3 is closed because it has no entry.
bool Pad_TailData::CheckTogShow(int32_t index) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__CheckTogShow_Int32_Boolean__Delegate", this, index);
    if (!_levelLimit) ParseLevelLimit();
    if (index < 0 || size_t(index) >= _levelLimit->size()) return false;
    return tailLevel >= (*_levelLimit)[size_t(index)];
}

// Parses the limits ahead of the first tab check. A list that is already there is kept, so calling
// this again does not pick up changed config.
void Pad_TailData::InitData() {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__InitData_Void__Delegate", this);
    if (!_levelLimit) ParseLevelLimit();
}

// ---- refined skills ----

void Pad_TailData::UpdateSkills(const SkillList* curskills, const SkillList* newskills) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateSkills_RepeatedField_RepeatedField_Void__Delegate", this, curskills,
                     newskills);
    // Null leaves a list as it is, while an empty list clears it. The two reply handlers rely on
    // this to replace one list without touching the other.
    if (curskills) CurSkills = *curskills;
    if (newskills) NewSkills = *newskills;
}

void Pad_TailData::UpdateCurSkills(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateCurSkills_String_Void__Delegate", this, value);
    CurSkills = ParseSkills(value);
}

void Pad_TailData::UpdateNewSkills(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateNewSkills_String_Void__Delegate", this, value);
    NewSkills = ParseSkills(value);
}

// ---- blesses and hearts ----

void Pad_TailData::UpdateBlessActive(int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateBlessActive_Int32_Void__Delegate", this, flag);
    // Cleared before the table is looked up, so without a bless table no heart counts as active,
    // whatever was stored before.
    _blessActive.clear();
    const auto* rows = BlessRows();
    if (!rows) return;
    // Bit i of the flag belongs to the row at position i: flag 5 (binary 101) activates the first
    // and third rows. IsHeartActive looks up by id - 1, so the table must list its IDs as 1, 2, 3
    // and so on in row order. A flag of 0 or below activates nothing, and rows from position 31 on
    // stay inactive because a positive int32_t has no bit for them.
    _blessActive.reserve(rows->size());
    for (size_t i = 0; i < rows->size(); ++i)
        _blessActive.push_back(flag > 0 && i < 31 ? int32_t((uint32_t(flag) >> i) & 1u) : 0);
}

void Pad_TailData::UpdateBlessActiveByID(int32_t id, int32_t flag) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateBlessActiveByID_Int32_Int32_Void__Delegate", this, id, flag);
    // The list gets its size from UpdateBlessActive, so an update that arrives before it, or an id
    // beyond the table, is dropped.
    if (id >= 1 && size_t(id) <= _blessActive.size()) _blessActive[size_t(id - 1)] = flag;
}

bool Pad_TailData::IsHeartActive(int32_t id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__IsHeartActive_Int32_Boolean__Delegate", this, id);
    return id >= 1 && size_t(id) <= _blessActive.size() && _blessActive[size_t(id - 1)] == 1;
}

// Returns the member list that each call refills, so a caller that needs two sets at once must
// copy the first. The pointers lead into the config table and last only as long as its rows stay
// in place.
const std::vector<const T_base_tail_bless*>& Pad_TailData::GetTailBlessData(int32_t blessId) {
    CORV_HOTFIX_HOOK(const std::vector<const T_base_tail_bless*>&, "__Pad_TailData__GetTailBlessData_Int32_List__Delegate",
                     this, blessId);
    _blessList.clear();
    if (const auto* rows = BlessRows())
        for (const T_base_tail_bless& row : *rows)
            if (row.BLESS_ID == blessId) _blessList.push_back(&row);
    return _blessList;
}

// True when no heart of the set is inactive, which includes a blessId without rows and a missing
// table. GetBlessFightValue is unaffected, since it then finds no row to add.
bool Pad_TailData::IsBlessActive(int32_t blessId) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__IsBlessActive_Int32_Boolean__Delegate", this, blessId);
    if (const auto* rows = BlessRows())
        for (const T_base_tail_bless& row : *rows)
            if (row.BLESS_ID == blessId && !IsHeartActive(row.ID)) return false;
    return true;
}

// ---- enchant and element points ----

void Pad_TailData::UpdateFiveProPoint(const std::string& value) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__UpdateFiveProPoint_String_Void__Delegate", this, value);
    // Pieces fill the elements in order and extra ones are ignored. Elements beyond the last piece
    // keep their old value, so a short text does not reset them.
    size_t k = 0;
    config::ForEachPiece(value, ',', [this, &k](std::string_view p) {
        if (k < FiveProPoint.size()) FiveProPoint[k] = ExtensionMethods::ToInt(p);
        ++k;
    });
}

int32_t Pad_TailData::GetCurFivePoint(int32_t pos) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetCurFivePoint_Int32_Int32__Delegate", this, pos);
    return pos >= 0 && pos < kElements ? FiveProPoint[size_t(pos)] : 0;
}

// The table has one row per point of an element, so the row count is the cap. Positions start at 0
// and TYPE at 1: position 0 counts the rows with TYPE 1.
int32_t Pad_TailData::GetMaxFivePoint(int32_t pos) const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetMaxFivePoint_Int32_Int32__Delegate", this, pos);
    const auto* c = LoadConfigManager::TailAddPointContainer;
    if (!c) return 0;
    int32_t n = 0;
    for (const T_base_tail_addpoint& row : c->list)
        if (row.TYPE == pos + 1) ++n;
    return n;
}

const T_base_tail_enchant* Pad_TailData::GetCurEnchantData() const {
    CORV_HOTFIX_HOOK(const T_base_tail_enchant*, "__Pad_TailData__GetCurEnchantData_T_base_tail_enchant__Delegate", this);
    const auto* c = LoadConfigManager::TailEnchantContainer;
    return c ? c->dict.Get(EnchantLevel) : nullptr;
}

const T_base_tail_enchant* Pad_TailData::GetNextEnchantData() const {
    CORV_HOTFIX_HOOK(const T_base_tail_enchant*, "__Pad_TailData__GetNextEnchantData_T_base_tail_enchant__Delegate", this);
    const auto* c = LoadConfigManager::TailEnchantContainer;
    return c ? c->dict.Get(EnchantLevel + 1) : nullptr;
}

// Adds the unspent points to those already placed, so moving a point onto an element leaves the
// total unchanged.
int32_t Pad_TailData::GetMaxPoint() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetMaxPoint_Int32__Delegate", this);
    int32_t sum = CurEnchantPoint;
    for (int32_t p : FiveProPoint) sum = WrapInt::Add(sum, p);
    return sum;
}

int32_t Pad_TailData::GetHaveBuyPoint() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetHaveBuyPoint_Int32__Delegate", this);
    const T_base_tail_enchant* row = GetCurEnchantData();
    if (!row) return 0;
    // Points beyond the free ones of the current enchant step were bought. With 4 unspent, 8
    // placed and FREE_POINT 10, that is 12 - 10 = 2; a total below the free amount gives 0 instead
    // of a negative count.
    const int32_t bought = WrapInt::Add(GetMaxPoint(), -row->FREE_POINT);
    return bought < 0 ? 0 : bought;
}

const T_base_tail_addpoint* Pad_TailData::GetCurAddPointData(int32_t pos) const {
    CORV_HOTFIX_HOOK(const T_base_tail_addpoint*, "__Pad_TailData__GetCurAddPointData_Int32_T_base_tail_addpoint__Delegate", this, pos);
    // An element with no points has no current row, so callers must expect null here as well as
    // for a bad position.
    if (pos < 0 || pos >= kElements || FiveProPoint[size_t(pos)] <= 0) return nullptr;
    const auto* c = LoadConfigManager::TailAddPointContainer;
    if (!c) return nullptr;
    for (const T_base_tail_addpoint& row : c->list)
        if (row.TYPE == pos + 1 && row.POINT == FiveProPoint[size_t(pos)]) return &row;
    return nullptr;
}

const T_base_tail_addpoint* Pad_TailData::GetNextAddPointData(int32_t pos) const {
    CORV_HOTFIX_HOOK(const T_base_tail_addpoint*, "__Pad_TailData__GetNextAddPointData_Int32_T_base_tail_addpoint__Delegate", this, pos);
    if (pos < 0) return nullptr;
    // Looks for the row one point above the current count: position 1 with 3 points needs TYPE 2
    // and POINT 4. At the cap no such row exists and the result is null.
    const int32_t want = pos < kElements ? WrapInt::Add(FiveProPoint[size_t(pos)], 1) : 1;
    if (want < 1) return nullptr;
    const auto* c = LoadConfigManager::TailAddPointContainer;
    if (!c) return nullptr;
    for (const T_base_tail_addpoint& row : c->list)
        if (row.TYPE == pos + 1 && row.POINT == want) return &row;
    return nullptr;
}

// ---- fight values ----

int32_t Pad_TailData::CalculateFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__CalculateFightValue_Int32__Delegate", this);
    const T_base_tail* row = GetTailUplvlData();
    return row ? PairsFightValue(row->PRO) : 0;
}

// Only CurSkills counts, so a preview in NewSkills adds nothing until it is confirmed. Skill
// levels 3 and 2 with a constant of 10 give (3 + 2) * 10 = 50.
int32_t Pad_TailData::GetXilianFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetXilianFightValue_Int32__Delegate", this);
    int32_t levels = 0;
    for (const auto& [base, level] : CurSkills) levels = WrapInt::Add(levels, level);
    return WrapInt::Mul(levels, RequiredConstant("1821"));
}

int32_t Pad_TailData::GetBlessFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetBlessFightValue_Int32__Delegate", this);
    const auto* rows = BlessRows();
    if (!rows) return 0;
    int32_t sum = 0;
    for (const T_base_tail_bless& row : *rows)
        if (IsHeartActive(row.ID)) sum = WrapInt::Add(sum, PairsFightValue(row.PRO));
    // The first pass added each active heart by itself; this one adds a bonus for each completed
    // set.
    for (int32_t bless = 1; bless <= kBlessCount; ++bless) {
        if (!IsBlessActive(bless)) continue;
        for (const T_base_tail_bless& row : *rows) {
            if (row.BLESS_ID != bless) continue;
            sum = WrapInt::Add(sum, PairsFightValue(row.BLESS_PRO));
            // The bonus is taken from the first row of the set. Without this break it would be
            // added once for every heart in the set.
            break;
        }
    }
    return sum;
}

int32_t Pad_TailData::GetEnchantFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetEnchantFightValue_Int32__Delegate", this);
    int32_t sum = 0;
    if (const T_base_tail_enchant* row = GetCurEnchantData()) sum = PairsFightValue(row->PRO);
    const auto* c = LoadConfigManager::TailAddPointContainer;
    for (int32_t pos = 0; c && pos < kElements; ++pos) {
        // Only the row that matches the current point count is added, not the rows below it. An
        // element with 3 points adds its POINT 3 row alone.
        const T_base_tail_addpoint* row = GetCurAddPointData(pos);
        if (!row) continue;
        if (const auto* pro = c->GetPro(row->ID))
            for (const auto& [key, value] : *pro) sum = WrapInt::Add(sum, UIUtility::GetOneAttCombtp(key, value));
    }
    return sum;
}

int32_t Pad_TailData::GetFightValue() {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_TailData__GetFightValue_Int32__Delegate", this);
    int32_t sum = CalculateFightValue();
    sum = WrapInt::Add(sum, GetXilianFightValue());
    sum = WrapInt::Add(sum, GetBlessFightValue());
    return WrapInt::Add(sum, GetEnchantFightValue());
}

// ---- server replies ----

void Pad_TailData::HandleTailUpgrade(const Com::Message::S_TAIL_UPGRADE& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__HandleTailUpgrade_S_TAIL_UPGRADE_Void__Delegate", this, msg);
    const RoleInfo* role = Role();
    // Without a loaded role the reply also takes this branch, so tailLevel stays unchanged.
    if (!role || msg.playerid() != role->playerid) {
        // Another player's tail: only its record in view changes.
        if (UpdateRemotePlayerTail) UpdateRemotePlayerTail(msg.playerid(), msg.level());
        return;
    }
    // Has to come before the refresh below, so that the panel reads the new level when it reacts.
    SetTailLevel(msg.level());
    GUIManager* ui = GUIManager::Instance();
    if (ui && ui->GetPanelIsShowByName("pad_tail")) {
        PostUi(PadTailEvents::UpdateUpProData);
    } else if (PadBase* main = ui ? ui->MainGUIPanel() : nullptr) {
        // The new level is shown in the tail panel, which the main screen's tail action opens.
        main->CallMethod("OnClickTail");
    }
}

void Pad_TailData::HandleTailSkillXilian(const Com::Message::S_TAIL_SKILL_XILIAN& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__HandleTailSkillXilian_S_TAIL_SKILL_XILIAN_Void__Delegate", this, msg);
    const SkillList preview = FromMessages(msg.xilianpremap());
    // The rolled skills go to NewSkills only. CurSkills, and with it the fight value, stays as it
    // was until the confirm reply.
    UpdateSkills(nullptr, &preview);
    PostUi(PadTailEvents::UpdateData);
}

void Pad_TailData::HandleTailSkillXilianConfirm(const Com::Message::S_TAIL_SKILL_XILIAN_CONFIRM& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__HandleTailSkillXilianConfirm_S_TAIL_SKILL_XILIAN_CONFIRM_Void__Delegate",
                     this, msg);
    // Cleared by hand because the null passed to UpdateSkills below leaves NewSkills alone, and
    // the old preview would otherwise remain beside the saved skills.
    NewSkills.clear();
    const SkillList saved = FromMessages(msg.xilianmap());
    UpdateSkills(&saved, nullptr);
    PostUi(PadTailEvents::UpdateData);
}

void Pad_TailData::HandleTailBless(const Com::Message::S_TAIL_BLESS& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__HandleTailBless_S_TAIL_BLESS_Void__Delegate", this, msg);
    UpdateBlessActiveByID(msg.id(), 1);
    PostUi(PadTailEvents::UpdateData);
}

void Pad_TailData::HandleTailFumo(const Com::Message::S_TAIL_FUMO& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__HandleTailFumo_S_TAIL_FUMO_Void__Delegate", this, msg);
    // Read before EnchantLevel is overwritten, or the comparison below could never find a change.
    // Going from step 3 to 4 posts true; a reply that stays at 3 posts false and still updates the
    // points and the fail count.
    const int32_t before = EnchantLevel;
    EnchantLevel = msg.fumo();
    CurEnchantPoint = msg.wxpoint();
    EnchantFailNum = msg.failnum();
    PostUi(uint16_t(PadTailEvents::EnchantResult), msg.fumo() != before);
    PostUi(PadTailEvents::UpdateData);
}

void Pad_TailData::HandleTailBuyPoint(const Com::Message::S_TAIL_BUY_POINT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__HandleTailBuyPoint_S_TAIL_BUY_POINT_Void__Delegate", this, msg);
    CurEnchantPoint = msg.wxpoint();
    PostUi(PadTailEvents::UpdateFiveProData);
}

void Pad_TailData::HandleTailAddWXPoint(const Com::Message::S_TAIL_ADD_WX_POINT& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_TailData__HandleTailAddWXPoint_S_TAIL_ADD_WX_POINT_Void__Delegate", this, msg);
    // Ids start at 1, and the reply carries the element's new count, which replaces the old one
    // instead of adding to it. Id 0 clears all elements, and any other id leaves them alone. The
    // unspent points are updated in every case.
    if (msg.id() >= 1 && msg.id() <= kElements)
        FiveProPoint[size_t(msg.id() - 1)] = msg.point();
    else if (msg.id() == 0)
        FiveProPoint.fill(0);
    CurEnchantPoint = msg.wxpoint();
    PostUi(PadTailEvents::UpdateFiveProData);
}

// ---- red dots ----

bool Pad_TailData::Affordable(int64_t money, const std::string& items) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__Affordable_Int64_String_Boolean__Delegate", this, money, items);
    const RoleInfo* role = Role();
    if (!role || role->gold < money) return false;
    bool enough = true;
    config::ForEachPiece(items, ';', [&enough](std::string_view entry) {
        // The lambda can't end the walk over the pieces, so a failed entry makes the later ones
        // return at once. Without this, a later item that is in stock would turn the result back
        // to true.
        if (!enough) return;
        const size_t comma = entry.find(',');
        // An entry needs exactly one comma. "101,5;102" fails as a whole, unlike the attribute
        // lists, where a short entry is just skipped.
        if (comma == std::string_view::npos || entry.find(',', comma + 1) != std::string_view::npos) {
            enough = false;
            return;
        }
        enough = OwnedCount(ExtensionMethods::ToInt(entry.substr(0, comma))) >=
                 ExtensionMethods::ToInt(entry.substr(comma + 1));
    });
    return enough;
}

bool Pad_TailData::CheckUpLvlRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__CheckUpLvlRed_Boolean__Delegate", this);
    if (!CheckTogShow(kTabUpLevel)) return false;
    // The price of an upgrade stands in the row of the level to be reached, not in that of the
    // current level.
    const T_base_tail* next = GetTailNextUplvlData();
    return next && Affordable(next->MONEY, next->ITEM_COST);
}

bool Pad_TailData::CheckXilianRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__CheckXilianRed_Boolean__Delegate", this);
    if (!CheckTogShow(kTabXilian) || _checkXilianTimes <= 0) return false;
    const RoleInfo* role = Role();
    const int32_t energy = RequiredConstant("1820");
    const int64_t money = ExtensionMethods::ToInt(RequiredExt(2));
    if (!role || role->Energy < energy) return false;
    if (!Affordable(money, RequiredExt(1))) return false;
    // Each true result uses up one of the remaining checks, while a false one costs nothing. With
    // 1 left, the first affordable check returns true and the next returns false, so an extra call
    // changes what later callers see.
    --_checkXilianTimes;
    return true;
}

bool Pad_TailData::CheckBlessRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__CheckBlessRed_Boolean__Delegate", this);
    if (!CheckTogShow(kTabBless)) return false;
    // Rebuilt only when the tab is open; while it is closed the map keeps its earlier entries.
    BlessRedId.clear();
    bool any = false;
    if (const auto* rows = BlessRows()) {
        for (const T_base_tail_bless& row : *rows) {
            // Runs for every row, even after one is affordable, because BlessRedId needs an entry
            // for each heart. An active heart gets false whatever the player owns.
            const bool can = !IsHeartActive(row.ID) && Affordable(row.MONEY, row.COST);
            BlessRedId[row.ID] = can;
            any = any || can;
        }
    }
    return any;
}

bool Pad_TailData::CheckRnchantRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__CheckRnchantRed_Boolean__Delegate", this);
    if (!CheckTogShow(kTabEnchant)) return false;
    const T_base_tail_enchant* next = GetNextEnchantData();
    return next && Affordable(next->MONEY, next->COST);
}

bool Pad_TailData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TailData__CheckSingleRed_Boolean__Delegate", this);
    // Emptied first, so the early return below leaves no upgrade hint from an earlier check.
    _strong->Clear();
    if (auto* roleData = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) roleData->StrongRed.AddList(_strong);
    const int32_t openLevel = RequiredConstant("1819");
    const RoleInfo* role = Role();
    // While FirstCheckRed is set, a high enough role level is enough for a red dot. Returning here
    // skips the four checks, so their flags keep their last values and no Xilian check is used up.
    // A negative open level passes even without a role.
    if ((openLevel < 0 || (role && int64_t(role->level) >= openLevel)) && FirstCheckRed) return true;
    // All four run before their results are combined, since stopping at the first true would leave
    // the other flags stale. Only the upgrade result is passed on to _strong.
    UpLvlRed = CheckUpLvlRed();
    XilianRed = CheckXilianRed();
    BlessRed = CheckBlessRed();
    EnchantRed = CheckRnchantRed();
    _strong->Add(StrongEnum::UPGRADE_TAIL, UpLvlRed);
    return UpLvlRed || XilianRed || BlessRed || EnchantRed;
}
