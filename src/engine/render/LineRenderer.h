#pragma once
// A polyline: points, widths and colours along it.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::white(), endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;

    int positionCount() const { return int(positions.size()); }
    // New points are at the origin; dropped ones are lost.
    void SetPositionCount(int n);
    // Out of range is a logged error and changes nothing.
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> p) { positions = std::move(p); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }
};

}  // namespace engine
