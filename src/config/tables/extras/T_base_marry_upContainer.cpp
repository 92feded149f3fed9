#include "config/tables/T_base_marry_up.h"
#include "config/tables/extras/TextFormsById.h"

using Row = T_base_marry_up;
using Map = common::OrderedMap<int32_t, T_base_marry_upContainer::Texts>;

void T_base_marry_upContainer::OnRow(const Row&) {}

const Row* T_base_marry_upContainer::GetMarryUp(int32_t stage, int32_t level) const {
    for (const Row& row : list)
        if (row.LEVEL == level && row.STAGE == stage) return &row;
    return nullptr;
}

const Map& T_base_marry_upContainer::GetAllAddPros() const {
    return config::TextFormsById(_addPros, list, &Row::ID, &Row::ADD_PRO, "t_base_marry_up", "ADD_PRO");
}

const Map& T_base_marry_upContainer::GetAllPros() const {
    return config::TextFormsById(_pros, list, &Row::ID, &Row::PRO, "t_base_marry_up", "PRO");
}

const Map& T_base_marry_upContainer::GetAllCostItem() const {
    return config::TextFormsById(_costItem, list, &Row::ID, &Row::COST_ITEM, "t_base_marry_up", "COST_ITEM");
}
