#include "config/tables/extras/BesetData.h"
#include "config/tables/T_base_beset.h"

std::shared_ptr<BesetData> T_base_besetContainer::NewSplitData() { return std::make_shared<BesetData>(); }

void T_base_besetContainer::OnRow(const T_base_beset& row) { SplitData->SetData(row); }
