// The transformation red dots: the data object's rules and the red-dot queue's command.
#include <string>

#include "common/RewardCell.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_skill.h"
#include "config/tables/T_base_transform_up.h"
#include "config/tables/T_base_zd_skill.h"
#include "config/tables/extras/TransformData.h"
#include "config/tables/extras/TransformUpData.h"
#include "common/ExtensionMethods.h"
#include "features/bag/BagPacks.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/RoleInfo.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongTrasnform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/TransformConst.h"
#include "hotfix/Hook.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "ui/utility/TextSplit.h"
#include "ui/widgets/CheckCommandFactory.h"
#include "world/entity/PlayerManager.h"

namespace {

// The red-dot command of AppType::Transform. It accepts a check when the asked type equals its own
// and leaves the work of running it to the base class.
class Transfrom_CheckCommond : public DataRedCheckCommond {
public:
    Transfrom_CheckCommond() : DataRedCheckCommond(AppType::Transform, "TransformData") {}
    bool CheckCondition(AppType tp) override {
        CORV_HOTFIX_HOOK(bool, "__Transfrom_CheckCommond__CheckCondition_AppType_Boolean__Delegate", this, tp);
        return tp == appType;
    }
    void Excute() override {
        CORV_HOTFIX_HOOK(void, "__Transfrom_CheckCommond__Excute_Void__Delegate", this);
        DataRedCheckCommond::Excute();
    }
};

// The player's level above which the proficiency rule is asked to look at the daily gain.
constexpr int32_t kShulianLevel = 44;

const RoleInfo* Role() { return PlayerManager::characterInfo; }
// Level 0 stands in for a missing main player, so rules with a positive level requirement stay
// dark until there is one.
int32_t PlayerLevel() { return Role() ? int32_t(Role()->level) : 0; }

// The count comes through a service that may not be set, which reads as an empty bag. The 64-bit
// result lets callers add two counts without overflow.
int64_t BagCount(int32_t item) {
    const auto& s = RewardCell::services();
    return s.bagCount ? s.bagCount(item) : 0;
}

// The first cost group (item, count) of a transformation's star level; null without one.
const ConfigStringDataBase* StarCost(int32_t id, int32_t star) {
    const auto* table = LoadConfigManager::TransformContainer;
    const ConfigStringDataBase* cost = table && table->SplitData ? table->SplitData->GetSplitData(id, star) : nullptr;
    // Groups with fewer than two numbers are treated as no cost, so callers may read data[0] and
    // data[1] after a null check alone. The pointer refers to the table's own data.
    return cost && cost->data.size() >= 2 ? cost : nullptr;
}

// The second ','-separated number of POINT_LIMIT; 0 when it has fewer parts.
int32_t PointLimit(const T_base_transform_skill& row) {
    // A limit of "7,10" gives 10, while "7" alone gives 0, which any number of spent points meets.
    const auto parts = ui_utility::Split(row.POINT_LIMIT, ',');
    return parts.size() < 2 ? 0 : ExtensionMethods::ToInt(parts[1]);
}

}  // namespace

CORV_RED_COMMAND(Transfrom_CheckCommond)

void Pad_TransformData::CheckAllRedPoint() {
    CORV_HOTFIX_HOOK(void, "__Pad_TransformData__CheckAllRedPoint_Void__Delegate", this);
    Red = TransformRed();
    Red.shulianRed = SetShulianduRed(PlayerLevel() > kShulianLevel);
    for (auto& [id, t] : TransformData) {
        TransfromSimpleRed red;
        // An owned transformation gets the four upgrade marks and an unowned one only the
        // activation mark. The fields of the other branch keep their defaults.
        red.IsActive = t->IsActive();
        if (red.IsActive) {
            red.CanUpStar = CheckUpStar(t.get());
            red.CanUpTalent = CheckTalent(t.get());
            red.CanUpGrade = CheckUpGrade(t.get());
            // The panel snapshot keeps one answer per skill, where CheckSingleRed needs only the
            // combined one from CheckZdSkill.
            red.CanUpZdSkills = CheckZdSkillBack(t.get());
        } else {
            red.CanActive = CheckCanAct(t.get());
        }
        Red.AllReds.Set(id, std::move(red));
    }
}

// Gives one yes or no for the whole feature and fills _strong on the way. It returns at the first
// transformation with a mark, so _strong holds the results of the owned ones visited up to that
// point. _strong must already be set, as it is used without a null check.
bool Pad_TransformData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckSingleRed_Boolean__Delegate", this);
    _strong->Clear();
    if (auto* role = PadDataManager::Get<Pad_RoleInfoData>("RoleInfoData")) role->StrongRed.AddList(_strong);
    for (auto& [id, t] : TransformData) {
        int32_t count = 0;
        if (t->IsActive()) {
            count += SetShulianduRed(PlayerLevel() > kShulianLevel);
            const bool star = CheckUpStar(t.get());
            _strong->Add(StrongEnum::UPSTAR_TRANSFROM, star);
            const bool talent = CheckTalent(t.get());
            _strong->Add(StrongEnum::TALENT_TRANSFROM, talent);
            const bool grade = CheckUpGrade(t.get());
            _strong->Add(StrongEnum::UPGRADE_TRANSFROM, grade);
            // The three results are computed and added to _strong before the count is tested, so
            // one hit does not hide the others. Star and grade true with the rest false gives a
            // count of 2.
            count += star + talent + grade + CheckZdSkill(t.get());
        } else {
            count = CheckCanAct(t.get()) ? 1 : 0;
        }
        if (count >= 1) return true;
    }
    return false;
}

bool Pad_TransformData::CheckCanAct(const TransData* data) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckCanAct_Object_Boolean__Delegate", this, data);
    if (!data) return false;
    // Star row 0 holds the price of activating, since owned transformations start at star 0.
    const ConfigStringDataBase* cost = StarCost(data->TransformID(), 0);
    return cost && UIUtility::HasEngouchItem(cost->data[0], cost->data[1]);
}

bool Pad_TransformData::CheckUpStar(const TransData* data) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckUpStar_Object_Boolean__Delegate", this, data);
    if (!data || !data->IsActive() || data->IsMaxStar()) return false;
    // The price sits on the row of the star to be reached: going from star 2 to star 3 reads row
    // 3.
    const ConfigStringDataBase* cost = StarCost(data->TransformID(), data->GetCurStar() + 1);
    if (!cost) return false;
    const int32_t substitute = LoadConfigManager::GetCommonConstant(TransformConst::UP_START_SECOND_ITEM_INDEX);
    // The substitute counts one for one: a cost of 10 is met by 6 of the item and 4 substitutes.
    return BagCount(cost->data[0]) + BagCount(substitute) >= cost->data[1];
}

bool Pad_TransformData::CheckTalent(const TransData* data) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckTalent_Object_Boolean__Delegate", this, data);
    if (!data) return false;
    // A value that is not a number is logged and taken as no limit: the red-dot pass goes on.
    const int32_t open = config::GeneralValues::TryGetInt("transform_talent_open_level").value_or(-1);
    // Without a configured opening level the fallback of -1 lets every level pass. A
    // transformation with no talent points gets no mark whatever its skills.
    if (PlayerLevel() < open || data->GetTalentNum() <= 0) return false;
    const SkillRows rows = data->GetTalentSkillData();
    int32_t spent = 0;
    // The limit applies to the levels of all talent skills together, so the sum must be complete
    // before any skill is tested. Levels 3, 2 and 0 make 5: a skill below its maximum with a limit
    // of 5 gives the mark, one with a limit of 6 does not.
    for (const T_base_transform_skill* row : rows) spent += GetCurSkillLvl(row->TRANSFORM_ID, row->BASE_SKILL);
    for (const T_base_transform_skill* row : rows)
        if (GetCurSkillLvl(row->TRANSFORM_ID, row->BASE_SKILL) < GetMaxSkillLvl(row->TRANSFORM_ID, row->BASE_SKILL) &&
            spent >= PointLimit(*row))
            return true;
    return false;
}

bool Pad_TransformData::CheckUpGrade(const TransData* data) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckUpGrade_Object_Boolean__Delegate", this, data);
    if (!CheckToggleShow(1) || !data || !data->IsActive()) return false;
    const T_base_transform_up* row = data->GetAdvanceData(data->GetCurAdvanceLvl());
    if (!row) return false;
    // Full experience ends the check only on the last advance row. With COST_NUM 100 and no next
    // row, 100 experience gives no mark, while 80 goes on to the level and item tests.
    if (data->GetAdvanceExp() >= row->COST_NUM && !data->GetAdvanceData(data->GetCurAdvanceLvl() + 1)) return false;
    if (PlayerLevel() < row->CHARACTER_LEVEL) return false;
    const auto* ups = LoadConfigManager::TransformUpContainer;
    const auto* items = ups && ups->SplitData ? ups->SplitData->GetSplitData(row->GROUP_ID, data->GetCurAdvanceLvl()) : nullptr;
    if (!items) return false;
    // Experience items are fed from the bags: a currency or a signet of the same id does not count.
    const BagPacks& bag = BagPacks::Instance();
    // A single piece of any listed item is enough, because experience can be fed bit by bit.
    for (const ConfigStringDataBase& g : *items)
        if (!g.data.empty() && bag.GetItemNum(g.data[0]) > 0) return true;
    return false;
}

Pad_TransformData::SkillRows Pad_TransformData::CandidateZdSkills(const TransData* data) {
    CORV_HOTFIX_HOOK(Pad_TransformData::SkillRows, "__Pad_TransformData__CandidateZdSkills_Object_List__Delegate", this,
                     data);
    SkillRows rows = data ? data->GetZDSkillData() : SkillRows{};
    // The second and third active skills are not upgraded from here.
    for (int i = 0; i < 2 && rows.size() > 1; ++i) rows.erase(rows.begin() + 1);
    return rows;
}

bool Pad_TransformData::CheckZdSkill(const TransData* data) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckZdSkill_Object_Boolean__Delegate", this, data);
    for (const T_base_transform_skill* row : CandidateZdSkills(data))
        if (CheckSimpleSkill(row, data)) return true;
    return false;
}

// Results follow the order of CandidateZdSkills, not of GetZDSkillData: with four active skills,
// index 1 here is the fourth skill. Both skill checks must keep using the same candidates to
// agree.
std::vector<bool> Pad_TransformData::CheckZdSkillBack(const TransData* data) {
    CORV_HOTFIX_HOOK(std::vector<bool>, "__Pad_TransformData__CheckZdSkillBack_Object_List__Delegate", this, data);
    std::vector<bool> out;
    for (const T_base_transform_skill* row : CandidateZdSkills(data)) out.push_back(CheckSimpleSkill(row, data));
    return out;
}

// Finds the next level by position, so the table must keep the levels of one base skill next to
// each other in ascending order. With skills 101 and 102 of base 1 followed by 201 of base 2, 101
// leads to 102 and 102 gives null. The result points into the table's list and is not owned by the
// caller.
const T_base_transform_skill* Pad_TransformData::GetNextConfig(const T_base_transform_skill* row) {
    CORV_HOTFIX_HOOK(const T_base_transform_skill*,
                     "__Pad_TransformData__GetNextConfig_T_base_transform_skill_Object__Delegate", this, row);
    const auto* table = LoadConfigManager::TransformSkillContainer;
    if (!table || !row) return nullptr;
    const auto& list = table->list;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].SKILL_ID != row->SKILL_ID) continue;
        if (i + 1 < list.size() && list[i + 1].BASE_SKILL == row->BASE_SKILL) return &list[i + 1];
        return nullptr;
    }
    return nullptr;
}

bool Pad_TransformData::CheckSimpleSkill(const T_base_transform_skill* row, const TransData* data) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__CheckSimpleSkill_Object_Object_Boolean__Delegate", this, row, data);
    if (!data) return false;
    const T_base_transform_skill* next = GetNextConfig(row);
    const auto* zd = LoadConfigManager::ZdSkillContainer;
    // Conditions and costs are read from the next level's row. A null row, or a skill already at
    // its last level, leaves cond null and ends as no mark.
    const T_base_zd_skill* cond = next && zd ? zd->dict.Get(next->SKILL_ID) : nullptr;
    if (!cond || data->GetCurAdvanceLvl() < cond->ADVANCE_LEVEL) return false;
    const auto* cost = zd->GetCostItem(next->SKILL_ID);
    // A next level without an item cost gives no mark, even when gold and advance level would do.
    if (!cost || cost->empty()) return false;
    const bool items = UIUtility::HasEngouchItem(UIUtility::GetTempBaseItemInfoList(cost));
    const RoleInfo* role = Role();
    // Items and gold must both suffice. The comparison is made in 64 bits, and without a main
    // player the answer is false.
    return items && role && role->gold >= int64_t(cond->COST_MONEY);
}

bool Pad_TransformData::SetShulianduRed(bool needCheckDailShuliandu) {
    CORV_HOTFIX_HOOK(bool, "__Pad_TransformData__SetShulianduRed_Boolean_Boolean__Delegate", this, needCheckDailShuliandu);
    return false;
}
