#pragma once
// A gem the bag could put into a hole: its item, id and count. A plain holder of the gem feature.
#include <cstdint>

#include "items/BagItem.h"

struct stoneCanInlayList {
    BagItemPtr item;
    int32_t tpid = 0;
    int32_t cnt = 0;
};
