#include "config/tables/T_base_marry_chair.h"
#include "config/tables/extras/TextFormsById.h"
#include "engine/Log.h"

using Row = T_base_marry_chair;

void T_base_marry_chairContainer::OnRow(const Row&) {}

// Built on first use: a repeated type and stage is logged and the first row kept rather than
// raised, so one broken row does not stop the page that asks.
const T_base_marry_chairContainer::TypeMap& T_base_marry_chairContainer::GetTypeData() const {
    if (!_typeData.empty()) return _typeData;
    for (const Row& row : list)
        if (!_typeData.GetOrAdd(row.CHAIR_TYPE).TryAdd(row.STAGE, &row))
            engine::LogErrorF("t_base_marry_chair: chair type {} stage {} repeated; the first row kept", row.CHAIR_TYPE,
                              row.STAGE);
    return _typeData;
}

const Row* T_base_marry_chairContainer::GetDataByType(int32_t type) const {
    for (const Row& row : list)
        if (row.CHAIR_TYPE == type) return &row;
    return nullptr;
}

const Row* T_base_marry_chairContainer::GetDataByType(int32_t type, int32_t grade) const {
    for (const Row& row : list)
        if (row.CHAIR_TYPE == type && row.STAGE == grade) return &row;
    return nullptr;
}

const Row* T_base_marry_chairContainer::GetDataById(int32_t id) const {
    for (const Row& row : list)
        if (row.CHAIR_ID == id) return &row;
    return nullptr;
}

const common::OrderedMap<int32_t, T_base_marry_chairContainer::Texts>& T_base_marry_chairContainer::GetAllPros() const {
    return config::TextFormsById(_pros, list, &Row::CHAIR_ID, &Row::PRO, "t_base_marry_chair", "PRO");
}

const common::OrderedMap<int32_t, T_base_marry_chairContainer::Texts>& T_base_marry_chairContainer::GetAllCostItem()
    const {
    return config::TextFormsById(_costItem, list, &Row::CHAIR_ID, &Row::COST_ITEM, "t_base_marry_chair", "COST_ITEM");
}
