#pragma once
// The base of the world-object managers: a scene component whose ControllerParent (set on the
// scene's manager object) is where its spawned objects are placed.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class ControllerManagerBase : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> ControllerParent;
};
