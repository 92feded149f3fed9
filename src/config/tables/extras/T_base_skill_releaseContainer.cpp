/*
 * Builds no index; scans for the first row with the given BASE_SKILL_ID and returns null if none
 * matches.
 */
#include "config/tables/T_base_skill_release.h"

void T_base_skill_releaseContainer::OnRow(const T_base_skill_release&) {}

const T_base_skill_release* T_base_skill_releaseContainer::GetSkillRelease(int32_t id) const {
    for (const T_base_skill_release& row : list)
        if (row.BASE_SKILL_ID == id) return &row;
    return nullptr;
}
