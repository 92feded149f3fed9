/*
 * Feeds each row to a PetOrderData and finds single rows by pet or base id with a linear scan.
 */
#include "config/tables/T_base_pet_order.h"
#include "config/tables/extras/PetOrderData.h"

std::shared_ptr<PetOrderData> T_base_pet_orderContainer::NewSplitData() { return std::make_shared<PetOrderData>(); }

void T_base_pet_orderContainer::OnRow(const T_base_pet_order& row) { SplitData->SetData(row); }

// Several rows may share a base id; the first in table order is returned, or null without a match.
const T_base_pet_order* T_base_pet_orderContainer::GetDataByBaseId(int32_t baseId) const {
    for (const T_base_pet_order& row : list)
        if (row.PET_BASE_ID == baseId) return &row;
    return nullptr;
}

const T_base_pet_order* T_base_pet_orderContainer::GetDataById(int32_t Id) const {
    for (const T_base_pet_order& row : list)
        if (row.PET_ID == Id) return &row;
    return nullptr;
}
