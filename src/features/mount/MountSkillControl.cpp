#include "features/mount/MountSkillControl.h"

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "engine/object/TypeRegistry.h"
#include "features/pet/PetSkillDescInfo.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(MountSkillControl, engine::Behaviour);

namespace {
constexpr int32_t kMountInnateSkillType = 3;
constexpr int32_t kMountSlotSkillType = 4;
constexpr int32_t kUpgradeInnate = 4, kUpgradeOther = 5;

std::string PetText(std::string_view key) { return common::GameTexts::Language("Pet", key); }
}  // namespace

bool MountSkillControl::CanDrag() const {
    CORV_HOTFIX_HOOK(bool, "__MountSkillControl__CanDrag_Boolean__Delegate", this);
    return CurInfo && CurInfo->IsActive && CurInfo->SkillIsType == kMountSlotSkillType;
}

int32_t MountSkillControl::UpgradeRequestType(int32_t skillType) {
    return skillType == kMountInnateSkillType ? kUpgradeInnate : kUpgradeOther;
}

bool MountSkillControl::CheckSkill(const PetSkillDescInfo& info, bool itemsOk, const std::string& itemTip,
                                   std::string& errTip) {
    errTip.clear();
    if (info.IsMax) {
        errTip = PetText("SkillIsMax");
        return false;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const int64_t level = role ? int64_t(role->level) : 0;
    // The transfer level must match exactly, not reach.
    const struct {
        bool ok;
        std::string tip;
    } checks[] = {
        {itemsOk, itemTip},
        {info.StduyLevel < 0 || level >= info.StduyLevel, PetText("SkillNoStudyLevel")},
        {info.Carr < 1 || (role && role->CAREER == info.Carr), PetText("SkillNoCarr")},
        {info.Zzlevel < 1 || (role && role->ZzLevel == info.Zzlevel), PetText("SkillNoZzlevel")},
        {(role ? role->gold : 0) >= int64_t(info.Money), PetText("SkillNoMoney")},
    };
    bool all = true;
    for (const auto& c : checks) {
        if (c.ok) continue;
        all = false;
        errTip = c.tip;
    }
    return all;
}

bool MountSkillControl::CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip) {
    CORV_HOTFIX_HOOK(bool, "__MountSkillControl__CanUpSkill_PetSkillDescInfo_Boolean_String_Boolean__Delegate",
                     nullptr, info, needActive, errTip);
    int32_t missing = 0;
    bool items = true;
    if (needActive) {
        const BaseItemInfo* need = info.NeedActiveItems.get();
        items = need && UIUtility::HasEngouchItem(int32_t(need->tpid), int64_t(need->cnt));
        if (!items) missing = need ? int32_t(need->tpid) : 0;
    } else if (info.UpGradeCostItems) {
        std::vector<BaseItemInfo*> costs;
        for (const auto& c : *info.UpGradeCostItems) costs.push_back(c.get());
        items = UIUtility::HasEngouchItem(&costs, &missing);
    }
    const std::string itemTip = common::StringFormat::Format(common::GameTexts::Language("ItemNotEnough", "base"),
                                                             UIUtility::GetItemNameByItemId(missing));
    return CheckSkill(info, items, itemTip, errTip);
}
