#include "config/ConfigTextForms.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_achievement.h"

void T_base_achievementContainer::OnRow(const T_base_achievement& row) {
    std::vector<std::vector<int32_t>> reward;
    for (const std::string& group : config::SplitKeep(row.REWARD_INFO, ';'))
        reward.push_back(config::ConfigTextForms::IntList(group));
    _reward.Set(row.AIM_ID, std::move(reward));
    _require.Set(row.AIM_ID, config::SplitKeep(row.REQUIRE_VALUE, ','));
}

const T_base_achievement* T_base_achievementContainer::GetAchievement(int32_t amid) const {
    for (const T_base_achievement& row : list)
        if (row.AIM_ID == amid) return &row;
    return nullptr;
}
