/*
 * Resizes a line's point list and checks each index before it reaches the vector.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(LineRenderer, Renderer, Field("positions", &LineRenderer::positions),
          Field("startWidth", &LineRenderer::startWidth), Field("endWidth", &LineRenderer::endWidth),
          Field("startColor", &LineRenderer::startColor), Field("endColor", &LineRenderer::endColor),
          Field("useWorldSpace", &LineRenderer::useWorldSpace), Field("loop", &LineRenderer::loop));

// A negative count becomes 0, as its cast to size_t would ask for a huge list.
void LineRenderer::SetPositionCount(int n) { positions.resize(size_t(n < 0 ? 0 : n)); }

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        LogErrorF("LineRenderer.SetPosition on '{}': index {} out of bounds (count {})", name(), index, positionCount());
        return;
    }
    positions[size_t(index)] = p;
}

// A bad index gives the zero vector without a log entry, so the result can't be told from a point
// at the origin.
Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return Vector3::zero();
    return positions[size_t(index)];
}

}  // namespace engine
