#include "features/mount/MountLinks.h"

#include "features/mount/CServicesMount.h"
#include "features/pet/BoxItem.h"

void InstallMountLinks() { BoxItem::SendPutMountSkillMsg = &CServicesMount::SendPutMountSkillMsg; }
