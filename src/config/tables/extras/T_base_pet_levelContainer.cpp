/*
 * Creates the PetLevelData behind SplitData and passes every row on to it.
 */
#include "config/tables/extras/PetLevelData.h"
#include "config/tables/T_base_pet_level.h"

std::shared_ptr<PetLevelData> T_base_pet_levelContainer::NewSplitData() { return std::make_shared<PetLevelData>(); }

void T_base_pet_levelContainer::OnRow(const T_base_pet_level& row) { SplitData->SetData(row); }
