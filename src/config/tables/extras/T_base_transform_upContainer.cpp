/*
 * Creates the TransformUpData behind SplitData and hands it each row as it is read.
 */
#include "config/tables/extras/TransformUpData.h"
#include "config/tables/T_base_transform_up.h"

std::shared_ptr<TransformUpData> T_base_transform_upContainer::NewSplitData() { return std::make_shared<TransformUpData>(); }

void T_base_transform_upContainer::OnRow(const T_base_transform_up& row) { SplitData->SetData(row); }
