#pragma once
// A renderer of a mesh deformed by bones (character models), by the mesh's name.
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    std::string mesh;
    bool updateWhenOffscreen = false;
};

}  // namespace engine
