#include "config/tables/extras/MountStarData.h"
#include "config/tables/T_base_mount_star.h"

std::shared_ptr<MountStarData> T_base_mount_starContainer::NewSplitData() { return std::make_shared<MountStarData>(); }

void T_base_mount_starContainer::OnRow(const T_base_mount_star& row) { SplitData->SetData(row); }
