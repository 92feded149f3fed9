#pragma once
// The config reads the PvP data shares: each names what it answers for a missing table or row
// and never fails a lookup.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct T_base_arena_monster;
struct T_base_rank_show;

namespace pvpconfig {

// The arena monster row of an id, nullptr when the table or the row is missing.
const T_base_arena_monster* ArenaMonster(int32_t id);
// The stage rows in file order; empty without the table.
const std::vector<T_base_rank_show>* RankShowRows();
const T_base_rank_show* RankShow(int32_t id);
// The REQUIREMENT of a reward id's common reward row; none (logged) when the row is missing,
// so an award without its row is never reached.
bool RewardRequirement(int32_t id, int32_t& requirement);
// The text without leading and trailing white space.
std::string Trim(std::string_view s);

}  // namespace pvpconfig
