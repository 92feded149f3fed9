#include "config/TextPieces.h"
#include "config/tables/T_base_common_reward.h"

void T_base_common_rewardContainer::OnRow(const T_base_common_reward& row) {
    reqdict.Set(row.REWARD_ID, config::SplitKeep(row.REQUIREMENT_STR, ','));
}

const T_base_common_reward* T_base_common_rewardContainer::GetReward(int32_t id) const {
    for (const T_base_common_reward& row : list)
        if (row.REWARD_ID == id) return &row;
    return nullptr;
}
