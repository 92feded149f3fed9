#include "world/skills/NewSkillsData.h"

#include <algorithm>

#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "world/skills/skillsInfo.h"

namespace {

const PadDataManager::Registration<NewSkillsData> kRegistration("NewSkillsData");

void ReleaseItems(std::optional<std::vector<BagItem*>>& items) {
    if (!items) return;
    for (BagItem* item : *items) BagItemEntity::Release(item);
    items.reset();
}

}  // namespace

skillsInfo::~skillsInfo() {
    ReleaseItems(CostItem);
    ReleaseItems(AcitveCostItem);
}

NewSkillsData::~NewSkillsData() = default;

NewSkillsData* NewSkillsData::Instance() { return PadDataManager::Get<NewSkillsData>("NewSkillsData"); }

void NewSkillsData::AddAllBaseSkillList(int32_t Career, std::shared_ptr<skillsInfo> skinfos) {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__AddAllBaseSkillList_Int32_skillsInfo_Void__Delegate", this, Career,
                     skinfos.get());
    (void)Career;
    if (!skinfos) return;
    const auto id = static_cast<int32_t>(skinfos->SkId);
    if (!AllSkills.TryAdd(id, skinfos)) return;
    auto& levels = AllBaseSkillList[skinfos->BaseSkillId];
    auto at = std::upper_bound(levels.begin(), levels.end(), skinfos->SkId,
                               [](uint32_t sk, const std::shared_ptr<skillsInfo>& s) { return sk < s->SkId; });
    levels.insert(at, std::move(skinfos));
}

skillsInfo* NewSkillsData::GetSkill(int32_t skillId) const {
    CORV_HOTFIX_HOOK(skillsInfo*, "__NewSkillsData__GetSkill_Int32_skillsInfo__Delegate", this, skillId);
    const std::shared_ptr<skillsInfo>* s = AllSkills.Find(skillId);
    return s ? s->get() : nullptr;
}

skillsInfo* NewSkillsData::GetSkillDetailInfo(int32_t skid) const {
    CORV_HOTFIX_HOOK(skillsInfo*, "__NewSkillsData__GetSkillDetailInfo_Int32_skillsInfo__Delegate", this, skid);
    if (skid < 0) return nullptr;
    for (const auto& kv : AllSkills)
        if (kv.second && kv.second->SkId == static_cast<uint32_t>(skid)) return kv.second.get();
    return nullptr;
}

void NewSkillsData::InitCombSkills() {
    CORV_HOTFIX_HOOK(void, "__NewSkillsData__InitCombSkills_Void__Delegate", this);
}
