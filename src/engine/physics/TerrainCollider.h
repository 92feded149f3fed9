#pragma once
// Ground whose height comes from a pluggable source: world (x, z) to the world height of the
// surface there, or nothing over a hole or outside the terrain. Rays hit it from above.
#include <functional>
#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

class TerrainCollider : public Collider {
public:
    using HeightSource = std::function<std::optional<float>(float x, float z)>;

    HeightSource heightSource;
    // World box of the terrain (x/z area and height range), for bounds and to clip sloped rays.
    Vector3 areaMin{-100000.0f, -1000.0f, -100000.0f};
    Vector3 areaMax{100000.0f, 1000.0f, 100000.0f};

    // Surface height at (x, z); nothing over a hole, outside the area or without a source.
    std::optional<float> SampleHeight(float x, float z) const;

    Bounds bounds() const override;
    bool Cast(const Ray& ray, float radius, float maxDistance, RaycastHit& hit, bool& startsInside) const override;
    bool OverlapsSphere(Vector3 c, float r) const override;
    Vector3 ClosestPoint(Vector3 p) const override;

private:
    Vector3 NormalAt(float x, float z, float h) const;
};

}  // namespace engine
