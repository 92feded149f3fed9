/*
 * Creates the TransformData behind SplitData and passes every row on to it.
 */
#include "config/tables/extras/TransformData.h"
#include "config/tables/T_base_transform.h"

std::shared_ptr<TransformData> T_base_transformContainer::NewSplitData() { return std::make_shared<TransformData>(); }

void T_base_transformContainer::OnRow(const T_base_transform& row) { SplitData->SetData(row); }
