#pragma once
// The data of a festival skin model, set in its authoring: the scene it dresses, the objects it
// adds to the map, the materials whose textures it puts on named scene objects and its weather.
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "world/scene/WeatherManger.h"

namespace engine {
class GameObject;
class Material;
class Transform;
}

class SceneSkinData : public engine::Behaviour {
public:
    // A scene object (by name) and the material whose textures and bloom it takes.
    struct MaterialData {
        std::string GameobjectName;
        std::shared_ptr<engine::Material> material;
    };

    std::string SceneName;
    std::vector<engine::Ref<engine::GameObject>> AllAddGameobjects;
    std::vector<MaterialData> AllMaterialDatas;
    WeatherData WeatherDatas;

    // The names from the root down to node, joined with "/".
    static std::string GetParName(const engine::Transform* node);
};

// A scene component of the camera views; it has no behaviour of its own.
class SceneViewController : public engine::Behaviour {};
