/*
 * Wraps the config tables used by the PvP data so that a table that is not loaded is handled like
 * a missing row. Rows are returned as pointers into the tables, which keep ownership.
 */
#include "features/pvp/PvpConfig.h"

#include <fmt/format.h>

#include "common/CultureText.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_arena_monster.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_rank_show.h"
#include "engine/Log.h"

namespace pvpconfig {

const T_base_arena_monster* ArenaMonster(int32_t id) {
    const auto* table = LoadConfigManager::PvpMonsterContainer;
    // This table is keyed by text, so id 12 is looked up as "12".
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

const std::vector<T_base_rank_show>* RankShowRows() {
    const auto* table = LoadConfigManager::RankShowContainer;
    // A missing table gives nullptr, not an empty list, so callers must test it before iterating.
    return table ? &table->list : nullptr;
}

const T_base_rank_show* RankShow(int32_t id) {
    const auto* table = LoadConfigManager::RankShowContainer;
    // Unlike the monster and reward tables, this one is keyed by the number itself.
    return table ? table->dict.Get(id) : nullptr;
}

bool RewardRequirement(int32_t id, int32_t& requirement) {
    const auto* table = LoadConfigManager::CommonRewardContainer;
    const T_base_common_reward* row = table ? table->dict.Get(std::to_string(id)) : nullptr;
    if (!row) {
        // A missing table arrives here too. The caller's requirement is left untouched, so it may
        // be used only after a true result.
        engine::LogError(fmt::format("pvp: reward {} has no common reward row; counted as not reached", id));
        return false;
    }
    requirement = row->REQUIREMENT;
    return true;
}

std::string Trim(std::string_view s) { return std::string(common::TrimWhiteSpace(s)); }

}  // namespace pvpconfig
