/*
 * Answers the panel's tab questions from the snapshot in AllReds, stopping at the first
 * transformation whose entry says yes. Nothing is computed or changed here, so an answer is as
 * fresh as the last snapshot, and an empty one gives false. The talent question also puts a level
 * gate before the scan.
 */
#include "features/transform/TransformRed.h"

#include "config/GeneralValues.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "world/entity/PlayerManager.h"

bool TransformRed::CanUpStarRed() const {
    CORV_HOTFIX_HOOK(bool, "__TransformRed__CanUpStarRed_Boolean__Delegate", this);
    for (const auto& [id, red] : AllReds)
        if (red.CanUpStarRed()) return true;
    return false;
}

bool TransformRed::CanpGradeRed() const {
    CORV_HOTFIX_HOOK(bool, "__TransformRed__CanpGradeRed_Boolean__Delegate", this);
    for (const auto& [id, red] : AllReds)
        if (red.CanpGradeRed()) return true;
    return false;
}

bool TransformRed::CanTalentRed(int32_t playerLevel) const {
    CORV_HOTFIX_HOOK(bool, "__TransformRed__CanTalentRed_Int32_Boolean__Delegate", this, playerLevel);
    // A value that is not a number is logged and taken as no limit: the red-dot pass goes on.
    const int32_t open = config::GeneralValues::TryGetInt("transform_talent_open_level").value_or(-1);
    // With an opening level of 30, level 29 stops here and level 30 goes on. The fallback of -1
    // skips the gate.
    if (open >= 0 && playerLevel < open) return false;
    for (const auto& [id, red] : AllReds)
        if (red.CanUpTalent) return true;
    return false;
}

bool TransformRed::CanTalentRed() const {
    CORV_HOTFIX_HOOK(bool, "__TransformRed__CanTalentRed_Boolean__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a main player the level counts as 0, which fails any positive opening level.
    return CanTalentRed(role ? int32_t(role->level) : 0);
}
