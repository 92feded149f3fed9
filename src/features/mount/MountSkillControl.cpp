#include "features/mount/MountSkillControl.h"

#include "engine/object/TypeRegistry.h"
#include "features/pet/PetSkillDescInfo.h"
#include "hotfix/Hook.h"

CORV_TYPE(MountSkillControl, engine::Behaviour);

namespace {
constexpr int32_t kMountSlotSkillType = 4;
}

bool MountSkillControl::CanDrag() const {
    CORV_HOTFIX_HOOK(bool, "__MountSkillControl__CanDrag_Boolean__Delegate", this);
    return CurInfo && CurInfo->IsActive && CurInfo->SkillIsType == kMountSlotSkillType;
}
