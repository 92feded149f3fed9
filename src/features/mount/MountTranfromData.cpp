/*
 * Destroying an entry hands its base item records back through BaseItemInfo.
 */
#include "features/mount/MountTranfromData.h"

#include "items/BaseItemInfo.h"

MountTranfromData::~MountTranfromData() {
    if (baseItemInfos) BaseItemInfo::Release(&*baseItemInfos);
}
