#pragma once
// Drop looks by drop kind. Partial: the drop code completes it.
#include <cstdint>

#include "common/OrderedMap.h"
#include "world/player/DropInfo.h"

class DropTypeInfors {
public:
    common::OrderedMap<int32_t, DropInfo> allDropInfos;
};
