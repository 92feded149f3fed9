#pragma once
// The red-dot state of one mount: can it be activated, is it owned, and which of its pages
// (0 star-up, 1 wash, 2 skill, 3 transformation) have something to do.
#include <cstdint>

#include "common/OrderedMap.h"

class MountInfoRed {
public:
    bool CanRed() const;

    common::OrderedMap<int32_t, bool> BtnsReds;
    bool CanActive = false;
    bool IsActive = false;
};
