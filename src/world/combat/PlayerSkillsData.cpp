/*
 * Turns the skill config tables into two things: a lookup of release rows, and one skillsInfo per
 * skill level open to the player's career, which is handed to NewSkillsData. InitSkillBase drives
 * the load: the three loaders filter rows by career, a Set...Info method fills one record per row,
 * and the row of the following level supplies the upgrade costs. Queries by skill id go back
 * through NewSkillsData, so they depend on that load. The table getters are static and read the
 * config containers directly. A missing container or singleton gives null, zero or a default.
 */
#include "world/combat/PlayerSkillsData.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/SkillConst.h"
#include "world/skills/skillsInfo.h"

namespace {

// The heart-method points show in a cost list as this item, bought on the spot.
constexpr int32_t kHeartMethodItem = 142112;

std::optional<std::vector<BagItemPtr>> CostList(std::string_view text) { return UIUtility::GetListItemByStr(text); }

// Adds the heart-method points to the item costs as one more "id,count" piece, so that both go
// through the same parser. With costItem "5001,2" and heart 30 the parsed text is
// "5001,2;142112,30".
std::optional<std::vector<BagItemPtr>> HeartMethodCostList(const std::string& costItem, int32_t heart) {
    auto list = CostList(costItem + ";" + std::to_string(kHeartMethodItem) + "," + std::to_string(heart));
    // The mark can only be set after parsing, because the text has no place for it. The parser may
    // return no list, and a list may hold null entries, so both are tested.
    if (list)
        for (BagItemPtr item : *list)
            if (item && item->ItemId == kHeartMethodItem) item->posType = PositionType::QuickToBuy;
    return list;
}

// The caller names Row and the table type is deduced. A container that is not loaded and an id
// without a row both come back as null, so callers need a single test.
template <class Row>
const Row* RowOf(const auto* table, int32_t id) {
    return table ? table->dict.Get(id) : nullptr;
}

// Active and auxiliary rows fill the same fields.
template <class Row>
void FillActive(skillsInfo& s, const Row& row, int skillType, const Row* next) {
    // The identity, type and text fields describe the level in row itself; the costs further down
    // come from two different rows.
    s.SkId = static_cast<uint32_t>(row.SKILL_ID);
    s.SendSkillId = static_cast<uint32_t>(row.SKILL_ID);
    s.BaseSkillId = row.BASE_SKILL_ID;
    s.SkLvl = static_cast<uint32_t>(row.SKILL_LEVEL);
    s.Carrer = row.CAREER;
    s.NewType = row.NEW_TYPE;
    s.CostForce = row.COST_NEILI;
    s.SkillType = skillType;
    s.ShowSkillType = skillType;
    s.DamageEffect = PlayerSkillsData::GetSkillEffect(row.BASE_SKILL_ID, row.CONTENT_PARAM);
    // The Acitve fields hold the price of learning the skill, which only the level 1 row states.
    // If level 1 has STUDY_LEVEL 10 and level 2 has 15, the level 1 record gets AcitveLevel 10 and
    // StudyLevel 15.
    if (row.SKILL_LEVEL == 1) {
        s.AcitveLevel = row.STUDY_LEVEL;
        s.AcitveZzLevel = row.ZZ_LEVEL;
        s.AcitveZzCareer = row.ZZ_CAREER;
        s.AcitveCostMoney = row.COST_MONEY;
        s.AcitveCostItem = CostList(row.COST_ITEM);
    }
    // No following row means top level. The upgrade fields below then keep the defaults of
    // skillsInfo, so readers should look at IsMax before using them.
    s.IsMax = next == nullptr;
    if (!next) return;
    s.StudyLevel = next->STUDY_LEVEL;
    s.ZzLevel = next->ZZ_LEVEL;
    s.ZzCareer = next->ZZ_CAREER;
    s.CostMoney = next->COST_MONEY;
    s.CostItem = CostList(next->COST_ITEM);
}

// Career 0 marks a row shared by all careers. A player of career 2 gets the rows of 0 and 2;
// without a role record the career is 0 and just the shared rows pass.
template <class Row>
bool OfCareer(const Row& row, int32_t career) {
    return row.CAREER == 0 || row.CAREER == career;
}

}  // namespace

// Only pointers are dropped here; the rows themselves belong to the config table.
void PlayerSkillsData::Dispose() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__Dispose_Void__Delegate", this);
    DicSkillRelease.Clear();
}

void PlayerSkillsData::ClearSkillDics() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__ClearSkillDics_Void__Delegate", this);
    DicSkillRelease.Clear();
}

// A static method has no instance to give the hook, hence nullptr where the others pass this. The
// hook line repeats the return type and the arguments, so it has to change together with the
// signature.
int32_t PlayerSkillsData::PlayerCareer() {
    CORV_HOTFIX_HOOK(int32_t, "__PlayerSkillsData__PlayerCareer_Int32__Delegate", nullptr);
    return PlayerManager::characterInfo ? PlayerManager::characterInfo->CAREER : 0;
}

// The role record has to be in place before the first call, because the loaders filter by its
// career and bInit turns later calls into no-ops.
void PlayerSkillsData::InitSkillBase() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__InitSkillBase_Void__Delegate", this);
    if (bInit) return;
    SetRelease();
    SeBdSkill();
    SetZdSkill();
    SetFzSkill();
    // Comes after the three loaders, so the skills they added to NewSkillsData are already there
    // when the combination skills are set up.
    if (NewSkillsData* skills = NewSkillsData::Instance()) skills->InitCombSkills();
    bInit = true;
}

void PlayerSkillsData::SetRelease() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__SetRelease_Void__Delegate", this);
    const T_base_skill_releaseContainer* table = LoadConfigManager::SkillReleaseContainer;
    if (!table) {
        engine::LogWarning("skill release table not loaded: no release rows");
        return;
    }
    // The cache stores addresses of elements in table->list, so that list must neither be reloaded
    // nor grow while the cache is in use. TryAdd keeps the first row when a base id occurs again.
    for (const T_base_skill_release& row : table->list) DicSkillRelease.TryAdd(row.BASE_SKILL_ID, &row);
}

// Without the skill data or the table nothing is added. The career is read once before the loop,
// so all rows are measured against the same value.
void PlayerSkillsData::SeBdSkill() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__SeBdSkill_Void__Delegate", this);
    NewSkillsData* skills = NewSkillsData::Instance();
    const T_base_bd_skillContainer* table = LoadConfigManager::BdSkillContainer;
    if (!skills || !table) return;
    const int32_t career = PlayerCareer();
    for (const T_base_bd_skill& row : table->list) {
        if (!OfCareer(row, career)) continue;
        auto info = SetBdSkillInfo(row);
        // Filed under the row's own career, not the player's: a shared skill lands under 0.
        // SetBdSkillInfo must therefore have set Carrer before this call.
        skills->AddAllBaseSkillList(info->Carrer, info);
    }
}

// Same path as the passive loader, but the record is filled by FillActive, which sets the Carrer
// used as the key here.
void PlayerSkillsData::SetZdSkill() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__SetZdSkill_Void__Delegate", this);
    NewSkillsData* skills = NewSkillsData::Instance();
    const T_base_zd_skillContainer* table = LoadConfigManager::ZdSkillContainer;
    if (!skills || !table) return;
    const int32_t career = PlayerCareer();
    for (const T_base_zd_skill& row : table->list) {
        if (!OfCareer(row, career)) continue;
        auto info = SetZdSkillInfo(row);
        skills->AddAllBaseSkillList(info->Carrer, info);
    }
}

void PlayerSkillsData::SetFzSkill() {
    CORV_HOTFIX_HOOK(void, "__PlayerSkillsData__SetFzSkill_Void__Delegate", this);
    NewSkillsData* skills = NewSkillsData::Instance();
    const T_base_fz_skillContainer* table = LoadConfigManager::FzSkillContainer;
    if (!skills || !table) return;
    const int32_t career = PlayerCareer();
    for (const T_base_fz_skill& row : table->list) {
        if (!OfCareer(row, career)) continue;
        auto info = SetFzSkillInfo(row);
        skills->AddAllBaseSkillList(info->Carrer, info);
    }
}

std::shared_ptr<skillsInfo> PlayerSkillsData::SetZdSkillInfo(const T_base_zd_skill& row) {
    CORV_HOTFIX_HOOK(std::shared_ptr<skillsInfo>, "__PlayerSkillsData__SetZdSkillInfo_T_base_zd_skill_skillsInfo__Delegate",
                     this, row);
    auto s = std::make_shared<skillsInfo>();
    // The lookup for the next level runs first and its result, possibly null, decides IsMax and
    // the upgrade costs inside FillActive.
    FillActive(*s, row, SkillConst::ZD_SKILL_TYPE, GetNextZdSkill(row.SKILL_ID, row.BASE_SKILL_ID));
    return s;
}

std::shared_ptr<skillsInfo> PlayerSkillsData::SetFzSkillInfo(const T_base_fz_skill& row) {
    CORV_HOTFIX_HOOK(std::shared_ptr<skillsInfo>, "__PlayerSkillsData__SetFzSkillInfo_T_base_fz_skill_skillsInfo__Delegate",
                     this, row);
    auto s = std::make_shared<skillsInfo>();
    FillActive(*s, row, SkillConst::FZ_SKILL_TYPE, GetNextFzSkill(row.SKILL_ID, row.BASE_SKILL_ID));
    return s;
}

// Does not share FillActive because these rows have extra fields (preceding skill, mini type,
// linked base skills) and can cost heart-method points. A rule changed in the common part, such as
// the level 1 costs, has to be changed in both places.
std::shared_ptr<skillsInfo> PlayerSkillsData::SetBdSkillInfo(const T_base_bd_skill& row) {
    CORV_HOTFIX_HOOK(std::shared_ptr<skillsInfo>, "__PlayerSkillsData__SetBdSkillInfo_T_base_bd_skill_skillsInfo__Delegate",
                     this, row);
    auto s = std::make_shared<skillsInfo>();
    s->SkId = static_cast<uint32_t>(row.SKILL_ID);
    s->SendSkillId = static_cast<uint32_t>(row.SKILL_ID);
    s->BaseSkillId = row.BASE_SKILL_ID;
    s->NewType = row.NEW_TYPE;
    s->SkillType = SkillConst::BD_SKILL_TYPE;
    s->ShowSkillType = SkillConst::BD_SKILL_TYPE;
    s->BeforeSkillId = row.BEFORE_SKILL_ID;
    s->SkLvl = static_cast<uint32_t>(row.SKILL_LEVEL);
    // A starting value: the next level's requirement replaces it below, so only a top-level record
    // keeps its own row's study level.
    s->StudyLevel = row.STUDY_LEVEL;
    s->Carrer = row.CAREER;
    s->MiniType = row.MINI_TYPE;
    s->SpBdSkId = row.SPBD_SKILL_BASE_ID;
    s->SpFzSkId = row.SPFZ_SKILL_BASE_ID;
    s->DamageEffect = GetSkillEffect(row.BASE_SKILL_ID, row.CONTENT_PARAM);
    if (row.SKILL_LEVEL == 1) {
        s->AcitveLevel = row.STUDY_LEVEL;
        s->AcitveZzLevel = row.ZZ_LEVEL;
        s->AcitveZzCareer = row.ZZ_CAREER;
        s->AcitveCostMoney = row.COST_MONEY;
        s->AcitveCostXinFa = row.COST_HEART_METHOD;
        // For this type the points also appear as an entry in the item list. The test for > 0
        // keeps an entry with a count of zero out of it.
        if (row.NEW_TYPE == SkillConst::NEW_TYPE_XIN && row.COST_HEART_METHOD > 0)
            s->AcitveCostItem = HeartMethodCostList(row.COST_ITEM, row.COST_HEART_METHOD);
        else
            s->AcitveCostItem = CostList(row.COST_ITEM);
    }
    const T_base_bd_skill* next = GetNextBdSkill(row.SKILL_ID, row.BASE_SKILL_ID);
    s->IsMax = next == nullptr;
    if (next) {
        s->StudyLevel = next->STUDY_LEVEL;
        s->ZzLevel = next->ZZ_LEVEL;
        s->ZzCareer = next->ZZ_CAREER;
        s->CostMoney = next->COST_MONEY;
        s->CostXinFa = next->COST_HEART_METHOD;
        // The type and the points are tested on the next row, since that is the row whose price is
        // being listed.
        if (next->NEW_TYPE == SkillConst::NEW_TYPE_XIN && next->COST_HEART_METHOD > 0)
            s->CostItem = HeartMethodCostList(next->COST_ITEM, next->COST_HEART_METHOD);
        else
            s->CostItem = CostList(next->COST_ITEM);
    }
    // Only talents carry this list; "12,5,30" becomes the three numbers 12, 5 and 30 in the same
    // order. An empty column leaves SkillEffect empty.
    if (row.NEW_TYPE == SkillConst::NEW_TYPE_TALENT && !row.SKILL_EFFECT4.empty())
        for (const std::string& piece : ExtensionMethods::StringSplit(row.SKILL_EFFECT4, ","))
            s->SkillEffect.push_back(ExtensionMethods::ToInt(piece));
    return s;
}

// isSzSkill has no influence on the result: true and false lead to the same lookup.
skillsInfo* PlayerSkillsData::GetSkillInfo(int32_t id_, bool isSzSkill) {
    CORV_HOTFIX_HOOK(skillsInfo*, "__PlayerSkillsData__GetSkillInfo_Int32_Boolean_skillsInfo__Delegate", this, id_,
                     isSzSkill);
    (void)isSzSkill;
    NewSkillsData* skills = NewSkillsData::Instance();
    return skills ? skills->GetSkillDetailInfo(id_) : nullptr;
}

int32_t PlayerSkillsData::GetSkTypeBySkid(int32_t skillid) {
    CORV_HOTFIX_HOOK(int32_t, "__PlayerSkillsData__GetSkTypeBySkid_Int32_Int32__Delegate", this, skillid);
    const skillsInfo* s = GetSkillInfo(skillid, false);
    return s ? s->SkillType : 1;
}

// Returns 0 for an unknown skill, which GetBaseSkillReleaseBySkid treats as "no base skill".
int32_t PlayerSkillsData::GetBaseskillidBySkid(int32_t skid) {
    CORV_HOTFIX_HOOK(int32_t, "__PlayerSkillsData__GetBaseskillidBySkid_Int32_Int32__Delegate", this, skid);
    NewSkillsData* skills = NewSkillsData::Instance();
    const skillsInfo* s = skills ? skills->GetSkill(skid) : nullptr;
    return s ? s->BaseSkillId : 0;
}

// Two steps: the level's id gives the base id through the skill data, and the base id gives the
// release row. All levels of a skill thus share one row. Null covers both an unknown skill and a
// base id without a release row, so callers must test for it.
const T_base_skill_release* PlayerSkillsData::GetBaseSkillReleaseBySkid(int32_t skid) {
    CORV_HOTFIX_HOOK(const T_base_skill_release*,
                     "__PlayerSkillsData__GetBaseSkillReleaseBySkid_Int32_T_base_skill_release__Delegate", this, skid);
    const int32_t baseId = GetBaseskillidBySkid(skid);
    if (baseId == 0) return nullptr;
    // Called on the one instance the game data manager holds.
    return DicSkillRelease.GetOr(baseId, nullptr);
}

// A skill without a release row counts as one without a warning.
bool PlayerSkillsData::IsWarningsSkill(int32_t skid) {
    CORV_HOTFIX_HOOK(bool, "__PlayerSkillsData__IsWarningsSkill_Int32_Boolean__Delegate", this, skid);
    const T_base_skill_release* r = GetBaseSkillReleaseBySkid(skid);
    return r && r->IS_WARNINGS == 1;
}

skillsInfo* PlayerSkillsData::GetNormalAttInfo() {
    CORV_HOTFIX_HOOK(skillsInfo*, "__PlayerSkillsData__GetNormalAttInfo_skillsInfo__Delegate", this);
    NewSkillsData* skills = NewSkillsData::Instance();
    if (!skills) return nullptr;
    const int32_t career = PlayerCareer();
    for (const auto& kv : skills->AllSkills) {
        const skillsInfo* s = kv.second.get();
        // Career 3 looks for skill id 300. The product is cast because SkId is unsigned. The
        // returned pointer is borrowed: the map entry keeps the ownership.
        if (s && s->Carrer == career && s->SkId == static_cast<uint32_t>(career * 100)) return kv.second.get();
    }
    return nullptr;
}

std::string PlayerSkillsData::GetSkillEffect(int32_t baseId, std::string_view param) {
    CORV_HOTFIX_HOOK(std::string, "__PlayerSkillsData__GetSkillEffect_Int32_String_String__Delegate", nullptr, baseId,
                     std::string(param));
    // Without parameters the text goes out as it is, including any "%s" in it.
    std::string text = common::GameTexts::Language("skilldesc", std::to_string(baseId));
    if (param.empty()) return text;
    // Left to right, one placeholder per piece; a piece's own text is never searched again.
    std::string out;
    size_t from = 0;
    // "Deals %s damage for %s s" with "120;5" gives "Deals 120 damage for 5 s". Pieces left over
    // once the placeholders run out are ignored; placeholders left over stay in the text through
    // the final append.
    for (const std::string& piece : ExtensionMethods::StringSplit(param, ";")) {
        const size_t at = text.find("%s", from);
        if (at == std::string::npos) break;
        out.append(text, from, at - from).append(piece);
        // Skips the two characters of "%s", so the next search starts behind the placeholder just
        // filled.
        from = at + 2;
    }
    out.append(text, from, std::string::npos);
    return out;
}

const T_base_zd_skill* PlayerSkillsData::GetZdSkillInfo(int32_t skid) {
    CORV_HOTFIX_HOOK(const T_base_zd_skill*, "__PlayerSkillsData__GetZdSkillInfo_Int32_Object__Delegate", nullptr,
                     skid);
    return RowOf<T_base_zd_skill>(LoadConfigManager::ZdSkillContainer, skid);
}
const T_base_bd_skill* PlayerSkillsData::GetBdSkillInfo(int32_t skid) {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__PlayerSkillsData__GetBdSkillInfo_Int32_Object__Delegate", nullptr,
                     skid);
    return RowOf<T_base_bd_skill>(LoadConfigManager::BdSkillContainer, skid);
}
const T_base_fz_skill* PlayerSkillsData::GetFzSkillInfo(int32_t skid) {
    CORV_HOTFIX_HOOK(const T_base_fz_skill*, "__PlayerSkillsData__GetFzSkillInfo_Int32_Object__Delegate", nullptr,
                     skid);
    return RowOf<T_base_fz_skill>(LoadConfigManager::FzSkillContainer, skid);
}

// Relies on the levels of a skill having consecutive ids in the table. For skid 3102 of base 310
// it looks at 3103: if that row is absent or belongs to another base, 3102 is the top level. The
// base check is what stops one skill from running on into its neighbour's rows.
const T_base_zd_skill* PlayerSkillsData::GetNextZdSkill(int32_t skid, int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_zd_skill*, "__PlayerSkillsData__GetNextZdSkill_Int32_Int32_Object__Delegate", nullptr,
                     skid, baseId);
    const T_base_zd_skill* r = GetZdSkillInfo(skid + 1);
    return r && r->BASE_SKILL_ID == baseId ? r : nullptr;
}
const T_base_bd_skill* PlayerSkillsData::GetNextBdSkill(int32_t skid, int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__PlayerSkillsData__GetNextBdSkill_Int32_Int32_Object__Delegate", nullptr,
                     skid, baseId);
    const T_base_bd_skill* r = GetBdSkillInfo(skid + 1);
    return r && r->BASE_SKILL_ID == baseId ? r : nullptr;
}
const T_base_fz_skill* PlayerSkillsData::GetNextFzSkill(int32_t skid, int32_t baseId) {
    CORV_HOTFIX_HOOK(const T_base_fz_skill*, "__PlayerSkillsData__GetNextFzSkill_Int32_Int32_Object__Delegate", nullptr,
                     skid, baseId);
    const T_base_fz_skill* r = GetFzSkillInfo(skid + 1);
    return r && r->BASE_SKILL_ID == baseId ? r : nullptr;
}
