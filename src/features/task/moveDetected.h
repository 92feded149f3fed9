#pragma once
// Keeps its object on the world position of a target (the guide's highlight copy follows the
// element it highlights).
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
}

class moveDetected : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;

    void SetTarget(engine::Ref<engine::Transform> t);
    // The follow step, at once.
    void UpdatePos();
    void Update() override;
};
