#pragma once
// Where a follower walks when its leader's position arrives: two world units short of the
// leader, on the follower's side.
#include <cmath>

#include "engine/math/Vector3.h"
#include "hotfix/Hook.h"

struct TeamFollowMath {
    // Server units per world unit (the path-finder's scale).
    static constexpr float kServerScale = 25.0f;
    static constexpr float kGap = 2.0f;

    // The leader at server point (posX, posY), the follower at world (x, z); height 0.
    static engine::Vector3 FollowPoint(float posX, float posY, float x, float z) {
        CORV_HOTFIX_HOOK(engine::Vector3, "__TeamFollowMath__FollowPoint_Single_Single_Single_Single_Object__Delegate",
                         nullptr, posX, posY, x, z);
        const float lx = posX / kServerScale, lz = posY / kServerScale;
        const float dx = x - lx, dz = z - lz;
        const float len = std::sqrt(dx * dx + dz * dz);
        if (len <= 0.0f) return engine::Vector3{lx, 0.0f, lz};
        return engine::Vector3{lx + kGap * dx / len, 0.0f, lz + kGap * dz / len};
    }
};
