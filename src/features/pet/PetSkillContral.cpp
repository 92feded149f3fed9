#include "features/pet/PetSkillContral.h"

#include "engine/object/TypeRegistry.h"
#include "features/pet/PetSkillDescInfo.h"
#include "hotfix/Hook.h"

CORV_TYPE(PetSkillContral, engine::Behaviour);

namespace {
constexpr int32_t kSlotSkillType = 2;
}

bool PetSkillContral::CanDrag() const {
    CORV_HOTFIX_HOOK(bool, "__PetSkillContral__CanDrag_Boolean__Delegate", this);
    return CurInfo && CurInfo->IsActive && CurInfo->SkillIsType == kSlotSkillType;
}
