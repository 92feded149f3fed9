/*
 * Creates the StoneLevelUpData behind SplitData and hands it each row as the table is read.
 */
#include "config/tables/extras/StoneLevelUpData.h"
#include "config/tables/T_base_stone_levelup.h"

std::shared_ptr<StoneLevelUpData> T_base_stone_levelupContainer::NewSplitData() { return std::make_shared<StoneLevelUpData>(); }

void T_base_stone_levelupContainer::OnRow(const T_base_stone_levelup& row) { SplitData->SetData(row); }
