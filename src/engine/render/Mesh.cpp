/*
 * Checks and stores triangle indices and derives the bounding box from the vertices. Vertices must
 * be filled before SetTriangles, which tests each index against them, and bounds change only
 * through RecalculateBounds or Clear.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

bool Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        LogErrorF("mesh {}: {} triangle indices are not whole triangles", name(), triangles.size());
        return false;
    }
    for (int i : triangles) {
        // With 4 vertices the valid indices are 0 to 3. The member is assigned after the loop, so
        // one bad index keeps the old triangles.
        if (i < 0 || i >= int(vertices.size())) {
            LogErrorF("mesh {}: triangle index {} outside {} vertices", name(), i, vertices.size());
            return false;
        }
    }
    triangles_ = std::move(triangles);
    return true;
}

void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles_.clear();
    bounds_ = Bounds();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starts from a real vertex; starting from zero would stretch the box to the origin.
    Vector3 mn = vertices.front(), mx = vertices.front();
    for (const auto& v : vertices) {
        mn = Vector3(std::min(mn.x, v.x), std::min(mn.y, v.y), std::min(mn.z, v.z));
        mx = Vector3(std::max(mx.x, v.x), std::max(mx.y, v.y), std::max(mx.z, v.z));
    }
    // Centre and full size: x from 1 to 5 gives centre 3, size 4.
    bounds_ = Bounds((mn + mx) * 0.5f, mx - mn);
}

}  // namespace engine
