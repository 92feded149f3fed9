#pragma once
// Whether a viewer sees a point: within a view distance, inside a view cone around its facing
// (both on the ground plane, so terrain height does not turn the cone), and, with an obstacle
// mask, with no collider of those layers in between. A point closer than kTouchDistance is seen
// whatever the angle.
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

class SightTest {
public:
    static constexpr float kTouchDistance = 0.05f;

    // viewAngle is the full cone in degrees; eyeHeight lifts both ends of the line of sight.
    static bool CanSee(const Transform& viewer, Vector3 target, float viewAngle, float viewDistance,
                       int obstacleMask = 0, float eyeHeight = 1.0f);
};

}  // namespace engine
