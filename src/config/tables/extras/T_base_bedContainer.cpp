#include "config/tables/T_base_bed.h"
#include "config/tables/extras/BedData.h"

std::shared_ptr<BedData> T_base_bedContainer::NewSplitData() { return std::make_shared<BedData>(); }

void T_base_bedContainer::OnRow(const T_base_bed& row) { SplitData->SetData(row); }
