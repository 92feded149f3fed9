#pragma once
// A capsule in the object's local space: centre, radius, total height and the axis it lies
// along (0 x, 1 y, 2 z).
#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    int direction = 1;

    // World end points of the core segment and the world radius.
    void WorldSegment(Vector3& a, Vector3& b, float& r) const;

    Bounds bounds() const override;
    bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const override;
    bool OverlapsSphere(Vector3 c, float r) const override;
    Vector3 ClosestPoint(Vector3 p) const override;

    // The shared capsule maths (the capsule mover is a capsule too).
    static void Segment(const Transform& t, Vector3 center, float radius, float height, int direction, Vector3& a,
                        Vector3& b, float& r);
    static bool CastCapsule(Vector3 a, Vector3 b, float r, const Ray& ray, float radius, float maxDistance,
                            RaycastHit& hit, bool& startsInside);
};

}  // namespace engine
