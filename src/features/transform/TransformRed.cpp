#include "features/transform/TransformRed.h"

#include "config/GeneralValues.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"

bool TransformRed::CanUpStarRed() const {
    for (const auto& [id, red] : AllReds)
        if (red.CanUpStarRed()) return true;
    return false;
}

bool TransformRed::CanpGradeRed() const {
    for (const auto& [id, red] : AllReds)
        if (red.CanpGradeRed()) return true;
    return false;
}

bool TransformRed::CanTalentRed(int32_t playerLevel) const {
    // A value that is not a number is logged and taken as no limit: the red-dot pass goes on.
    const int32_t open = config::GeneralValues::TryGetInt("transform_talent_open_level").value_or(-1);
    if (open >= 0 && playerLevel < open) return false;
    for (const auto& [id, red] : AllReds)
        if (red.CanUpTalent) return true;
    return false;
}

bool TransformRed::CanTalentRed() const {
    const RoleInfo* role = PlayerManager::characterInfo;
    return CanTalentRed(role ? int32_t(role->level) : 0);
}
