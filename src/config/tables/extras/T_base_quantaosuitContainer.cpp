/*
 * Parses the bonus and cost texts of each suit level into pairs, both stored under one text key of
 * suit id and level.
 */
#include "config/ConfigTextForms.h"
#include "config/TableReader.h"
#include "config/tables/T_base_quantaosuit.h"

void T_base_quantaosuitContainer::OnRow(const T_base_quantaosuit& row) {
    std::string key = config::JoinKey("_", row.SUIT_ID, row.LEVEL);
    _proDic.Set(key, config::ConfigTextForms::PairArray(row.PRO));
    _costDic.Set(key, config::ConfigTextForms::PairArray(row.COST_ITEM));
}

// The key must be joined exactly as in OnRow, separator and order included, or nothing is found.
const T_base_quantaosuitContainer::Pairs* T_base_quantaosuitContainer::GetPro(int32_t suitId, int32_t level) const {
    return _proDic.Find(config::JoinKey("_", suitId, level));
}

const T_base_quantaosuitContainer::Pairs* T_base_quantaosuitContainer::GetCost(int32_t suitId, int32_t level) const {
    return _costDic.Find(config::JoinKey("_", suitId, level));
}
