#include "config/LevelupConstData.h"
#include "config/tables/T_base_levelup_cost.h"

std::shared_ptr<LevelupConstData> T_base_levelup_costContainer::NewSplitData() { return std::make_shared<LevelupConstData>(); }

void T_base_levelup_costContainer::OnRow(const T_base_levelup_cost& row) { SplitData->SetData(row); }
