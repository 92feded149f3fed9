#pragma once
// Marks an object (and the colliders below it) as a moving body: trigger volumes report it,
// and casts report the body a hit collider belongs to. No forces are simulated.
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace engine {

class Rigidbody : public Component {
public:
    bool isKinematic = true;
    bool useGravity = false;
    float mass = 1.0f;
    Vector3 velocity;
};

}  // namespace engine
