#include "config/tables/extras/MountData.h"
#include "config/tables/T_base_mount.h"

std::shared_ptr<MountData> T_base_mountContainer::NewSplitData() { return std::make_shared<MountData>(); }

void T_base_mountContainer::OnRow(const T_base_mount& row) { SplitData->SetData(row); }
