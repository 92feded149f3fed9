#include "config/tables/T_base_forge_reward.h"

void T_base_forge_rewardContainer::OnRow(const T_base_forge_reward& row) {
    if (!SubList || SubList->empty() || SubList->front()->SUB_TYPE != row.SUB_TYPE)
        SubList = std::make_shared<std::vector<const T_base_forge_reward*>>();
    SubList->push_back(&row);
    if (!Subdic.ContainsKey(row.SUB_TYPE)) Subdic.Set(row.SUB_TYPE, SubList);
}
