#include "features/mount/MountSkill.h"

#include "common/GameTexts.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/mount/MountSkillControl.h"
#include "features/pet/PetSkillDescInfo.h"
#include "hotfix/Hook.h"
#include "items/BaseItemInfo.h"

CORV_TYPE(MountSkill, PageBase);

bool MountSkill::CanUpSkill(const PetSkillDescInfo& info, bool needActive, std::string& errTip) {
    CORV_HOTFIX_HOOK(bool, "__MountSkill__CanUpSkill_PetSkillDescInfo_Boolean_String_Boolean__Delegate", nullptr,
                     info, needActive, errTip);
    const BagPacks& bag = BagPacks::Instance();
    bool items = true;
    if (needActive) {
        items = info.NeedActiveItems &&
                bag.GetItemCount(int32_t(info.NeedActiveItems->tpid)) >= int64_t(info.NeedActiveItems->cnt);
    } else if (info.UpGradeCostItems) {
        for (const auto& cost : *info.UpGradeCostItems)
            if (cost && bag.GetItemCount(int32_t(cost->tpid)) < int64_t(cost->cnt)) items = false;
    }
    return MountSkillControl::CheckSkill(info, items, common::GameTexts::Language("Pet", "SkillNoItem"), errTip);
}
