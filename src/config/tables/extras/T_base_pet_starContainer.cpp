/*
 * Creates the PetStarData behind SplitData and passes every row on to it.
 */
#include "config/tables/extras/PetStarData.h"
#include "config/tables/T_base_pet_star.h"

std::shared_ptr<PetStarData> T_base_pet_starContainer::NewSplitData() { return std::make_shared<PetStarData>(); }

void T_base_pet_starContainer::OnRow(const T_base_pet_star& row) { SplitData->SetData(row); }
