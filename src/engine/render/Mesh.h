#pragma once
// A mesh built or changed at run time (fly words, drawing pads): vertices, triangles as
// vertex index triples, texture coordinates and colours. Nothing is drawn.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
public:
    explicit Mesh(std::string name = {}) : name_(std::move(name)) {}
    Mesh(const Mesh& other) = default;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }

    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;

    const std::vector<int>& triangles() const { return triangles_; }
    // Refused (logged, unchanged) when the count is not a multiple of 3 or an index is out
    // of the vertices.
    bool SetTriangles(std::vector<int> triangles);
    int vertexCount() const { return int(vertices.size()); }
    void Clear();
    Bounds bounds() const { return bounds_; }
    void RecalculateBounds();

private:
    std::string name_;
    std::vector<int> triangles_;
    Bounds bounds_;
};

}  // namespace engine
