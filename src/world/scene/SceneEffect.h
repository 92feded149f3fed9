#pragma once
// One effect the client places in a map itself (portals, jump points, area walls, the map's
// decorative particles, home-entry portals).
#include <cstdint>
#include <string>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

enum class eSceneEffectType : int32_t { Delivery = 0, JumpPoint = 1, AreaWall = 2, SceneDynamic = 3, HomeDelivery = 4 };

class SceneEffect {
public:
    eSceneEffectType EffectType = eSceneEffectType::Delivery;
    int32_t EntityId = 0;
    engine::Vector2 Position;  // world x, z
    engine::Vector3 Angle;
    engine::Vector3 Scale{1, 1, 1};
    int32_t HeadNameIndex = -1;
    std::string SceneEffectName;
    engine::Ref<engine::GameObject> CacheGo;
    // The load ended without an object (shown as such in the scene dump).
    bool LoadFailed = false;

    // Destroys the effect entity and its label.
    void Destroy();
};
