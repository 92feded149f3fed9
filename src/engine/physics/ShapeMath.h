#pragma once
// Intersection primitives of the collider shapes: first entry distance of a ray (unit
// direction) into a sphere, a capsule and an axis-aligned box, and closest points.
#include "engine/math/Vector3.h"

namespace engine::shape {

// Result of a ray entering a shape: t >= 0 along the ray; inside when the origin already is.
struct Entry {
    float t = 0;
    bool inside = false;
};

bool RaySphere(Vector3 o, Vector3 d, Vector3 c, float r, Entry& e);
// Capsule of radius r around the segment a-b.
bool RayCapsule(Vector3 o, Vector3 d, Vector3 a, Vector3 b, float r, Entry& e);
// Box [mn, mx]; axis and sign give the face entered.
bool RayBox(Vector3 o, Vector3 d, Vector3 mn, Vector3 mx, Entry& e, int& axis, float& sign);

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b);
// Gaps between the spheres (at most 64) that cover a capsule's core segment of length len:
// no two neighbours further apart than the radius r.
int CoverGaps(float len, float r);
Vector3 ClosestInBox(Vector3 p, Vector3 mn, Vector3 mx);

}  // namespace engine::shape
