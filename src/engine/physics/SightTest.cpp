/*
 * Decides visibility in order of cost: distance on the ground plane, then the angle to the
 * flattened facing, and last one raycast, skipped when the mask is 0.
 */
#include "engine/physics/SightTest.h"

#include "engine/object/Transform.h"
#include "engine/physics/Physics.h"

namespace engine {

bool SightTest::CanSee(const Transform& viewer, Vector3 target, float viewAngle, float viewDistance, int obstacleMask,
                       float eyeHeight) {
    Vector3 from = viewer.position();
    Vector3 flat(target.x - from.x, 0, target.z - from.z);
    float dist = flat.magnitude();
    if (dist < kTouchDistance) return true;
    if (!(dist < viewDistance)) return false;
    Vector3 facing = viewer.forward();
    facing.y = 0;
    // Facing straight up or down leaves no ground direction to measure the cone from.
    if (facing.sqrMagnitude() < 1e-12f) return false;
    if (Vector3::Angle(facing, flat) > viewAngle * 0.5f) return false;
    if (obstacleMask == 0) return true;
    Vector3 eye = from + Vector3::up() * eyeHeight;
    Vector3 to = target + Vector3::up() * eyeHeight;
    float length = (to - eye).magnitude();
    // The length ends the ray at the target, so colliders behind it don't block.
    return !Physics::Raycast(Ray(eye, to - eye), length, obstacleMask);
}

}  // namespace engine
