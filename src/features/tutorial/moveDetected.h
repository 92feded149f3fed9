#pragma once
// Keeps an object on a target: each frame, when the target's world position differs from the
// object's, the object moves to it (a guide's copy sits over the real control and follows it).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class moveDetected : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    void Update() override { Follow(); }
    void Follow();
};
