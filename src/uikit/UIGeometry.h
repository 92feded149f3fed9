#pragma once
// The vertices a widget would draw (kept as state: nothing is drawn). Widgets that draw
// nothing of their own fill it themselves; panels only look at whether it has vertices.
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class UIGeometry {
public:
    std::vector<engine::Vector3> verts;
    std::vector<engine::Vector2> uvs;
    std::vector<engine::Color> cols;
    // verts moved into panel space by ApplyTransform.
    std::vector<engine::Vector3> rtpVerts;

    bool hasVertices() const { return !verts.empty(); }
    bool hasTransformed() const { return !rtpVerts.empty() && rtpVerts.size() == verts.size(); }
    void Clear() {
        verts.clear();
        uvs.clear();
        cols.clear();
        rtpVerts.clear();
    }
    void ApplyTransform(const engine::Matrix4x4& widgetToPanel, bool generateNormals = false) {
        (void)generateNormals;
        rtpVerts.resize(verts.size());
        for (size_t i = 0; i < verts.size(); ++i) rtpVerts[i] = widgetToPanel.MultiplyPoint3x4(verts[i]);
    }
};
