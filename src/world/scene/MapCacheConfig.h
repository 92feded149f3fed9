#pragma once
// A map's object-cache entry: a record of the map data that no step of the client reads or fills.
#include <cstdint>
#include "hotfix/Hook.h"

struct MapCacheConfig {
    int32_t mapid = 0;
    int32_t cacheType = 0;
    int32_t resId = 0;
    int32_t cacheNum = 0;
    int32_t _isForIns = 0;
    int32_t LvlID = 0;
    bool IsForIns() const {
        CORV_HOTFIX_HOOK(bool, "__MapCacheConfig__IsForIns_Boolean__Delegate", this);
        return _isForIns == 1;
    }
};
