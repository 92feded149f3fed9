#pragma once
// An invisible box or trigger collider of the map-trigger table, with its optional effect.
#include <cstdint>
#include <memory>

#include "engine/object/Ref.h"

namespace engine {
class GameObject;
}

class MapTrigger {
public:
    static constexpr int kObstacleLayer = 13;
    static constexpr int kTriggerLayer = 14;

    int32_t MapTriggerID = 0;
    engine::Ref<engine::GameObject> TriggerObj;
    int32_t EffectId = 0;

    void Spawn(int32_t triggerID);
    void OnEffectAssetLoadOver(int guid, engine::Ref<engine::GameObject> go);
    void Destroy();

private:
    // Gone with the trigger: an effect that loads after a replaced trigger went finds nobody.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};
