/*
 * Parses the skills' cost texts on the first request, not while the table is read, and serves
 * later lookups from that map.
 */
#include <fmt/format.h>

#include "config/ConfigTextForms.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"

void T_base_zd_skillContainer::OnRow(const T_base_zd_skill&) {}

const T_base_zd_skillContainer::CostMap& T_base_zd_skillContainer::GetAllCostItem() const {
    if (!_costItem.empty()) return _costItem;
    // Filled apart and moved in at the end, so an exception midway leaves no partial map that
    // later calls would take as complete.
    CostMap built;
    for (const T_base_zd_skill& row : list) {
        // dict let the repeat through; the first row's costs stay and the repeat is logged.
        if (!built.TryAdd(row.SKILL_ID, config::ConfigTextForms::TextForm(row.COST_ITEM)))
            engine::LogError(fmt::format("t_base_zd_skill: SKILL_ID {} repeated; its first costs kept", row.SKILL_ID));
    }
    _costItem = std::move(built);
    return _costItem;
}

// The pointer refers into the cached map, so callers must not free it.
const std::vector<ConfigStringDataBase>* T_base_zd_skillContainer::GetCostItem(int32_t skid) const {
    return GetAllCostItem().Find(skid);
}
