/*
 * Creates the StoneCuiQuUpData behind SplitData and hands it each row as the table is read.
 */
#include "config/tables/extras/StoneCuiQuUpData.h"
#include "config/tables/T_base_stone_cuiqu.h"

std::shared_ptr<StoneCuiQuUpData> T_base_stone_cuiquContainer::NewSplitData() { return std::make_shared<StoneCuiQuUpData>(); }

void T_base_stone_cuiquContainer::OnRow(const T_base_stone_cuiqu& row) { SplitData->SetData(row); }
