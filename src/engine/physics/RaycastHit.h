#pragma once
// One hit of a ray or sphere cast. The collider handle tests absent once its object is gone.
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Ref<Collider> collider;

    Ref<Rigidbody> rigidbody() const;
    Ref<Transform> transform() const;
};

}  // namespace engine
