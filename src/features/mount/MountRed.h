#pragma once
// The red-dot states of every mount of the mount table, by mount id.
#include <cstdint>

#include "common/OrderedMap.h"
#include "features/mount/MountInfoRed.h"

class MountRed {
public:
    bool CanRed() const;

    common::OrderedMap<int32_t, MountInfoRed> RightMountReds;
};
