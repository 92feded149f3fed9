/*
 * Supplies the PetHandBookData that serves as the container's SplitData and feeds it each row in
 * turn.
 */
#include "config/tables/extras/PetHandBookData.h"
#include "config/tables/T_base_pet_handbook.h"

std::shared_ptr<PetHandBookData> T_base_pet_handbookContainer::NewSplitData() { return std::make_shared<PetHandBookData>(); }

void T_base_pet_handbookContainer::OnRow(const T_base_pet_handbook& row) { SplitData->SetData(row); }
