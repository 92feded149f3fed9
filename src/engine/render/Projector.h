#pragma once
// A projector: throws its material onto what lies in its frustum (a blob or projected shadow).
// State only; an enabled projector with a material shows in the screen dump.
#include <memory>

#include "engine/object/Behaviour.h"

namespace engine {

class Material;

class Projector : public Behaviour {
public:
    float nearClipPlane = 0.1f;
    float farClipPlane = 100;
    float fieldOfView = 60;
    float aspectRatio = 1;
    bool orthographic = false;
    float orthographicSize = 2;
    int ignoreLayers = 0;
    std::shared_ptr<Material> material;
};

}  // namespace engine
