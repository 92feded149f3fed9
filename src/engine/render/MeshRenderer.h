#pragma once
// A renderer of a static mesh, by the mesh's name.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer : public Renderer {
public:
    std::string mesh;
};

}  // namespace engine
