#include "config/tables/extras/MountRecombineData.h"
#include "config/tables/T_base_mount_recombine.h"

std::shared_ptr<MountRecombineData> T_base_mount_recombineContainer::NewSplitData() { return std::make_shared<MountRecombineData>(); }

void T_base_mount_recombineContainer::OnRow(const T_base_mount_recombine& row) { SplitData->SetData(row); }
