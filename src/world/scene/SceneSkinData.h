#pragma once
// The data of a festival skin model, set in its authoring: the scene it dresses and the
// objects it adds to the map. Partial: the material overrides and the skin's weather follow
// with the weather's day-night looks.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}

class SceneSkinData : public engine::Behaviour {
public:
    std::string SceneName;
    std::vector<engine::Ref<engine::GameObject>> AllAddGameobjects;

    // The names from the root down to node, joined with "/".
    static std::string GetParName(const engine::Transform* node);
};

// A scene component of the camera views; it has no behaviour of its own.
class SceneViewController : public engine::Behaviour {};
