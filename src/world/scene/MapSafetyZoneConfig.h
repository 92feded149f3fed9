#pragma once
// A safety zone's point on a map, as the map data names it: the map, its node and where it lies.
// Nothing of the client fills one; scripts may.
#include <cstdint>

#include "engine/math/Vector2.h"
#include "hotfix/Hook.h"

struct MapSafetyZoneConfig {
    int32_t mapid = 0;
    int32_t nodeid = 0;
    float pos_x = 0;
    float pos_y = 0;
    engine::Vector2 pos() const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__MapSafetyZoneConfig__pos_Object__Delegate", this);
        return {pos_x, pos_y};
    }
};
