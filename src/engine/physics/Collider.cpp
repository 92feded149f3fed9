/*
 * Keeps each collider registered with Physics from construction to destruction, and answers what
 * depends on its owner: liveness, the body it belongs to and a ray test against it alone.
 */
#include "engine/physics/Collider.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

CORV_TYPE(Collider, Component, Field("isTrigger", &Collider::isTrigger));
CORV_TYPE(Rigidbody, Component, Field("isKinematic", &Rigidbody::isKinematic),
          Field("useGravity", &Rigidbody::useGravity), Field("mass", &Rigidbody::mass));

Collider::Collider() { Physics::AddCollider(this); }

Collider::~Collider() { Physics::RemoveCollider(this); }

bool Collider::isLive() const { return enabled_ && owner() && owner()->activeInHierarchy() && !isDestroyPending(); }

Ref<Rigidbody> Collider::attachedRigidbody() const {
    return owner() ? owner()->GetComponentInParent<Rigidbody>() : Ref<Rigidbody>();
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    bool inside = false;
    RaycastHit h;
    // A radius of 0 makes the cast a ray. A ray starting inside the shape counts as a miss, and
    // hit is written only on success.
    if (!Cast(ray, 0, maxDistance, h, inside) || inside) return false;
    h.collider = Ref<Collider>(const_cast<Collider*>(this));
    hit = h;
    return true;
}

// Looked up at call time, so a hit kept after its collider is destroyed yields an empty reference.
Ref<Rigidbody> RaycastHit::rigidbody() const {
    Collider* c = collider.get();
    return c ? c->attachedRigidbody() : Ref<Rigidbody>();
}

Ref<Transform> RaycastHit::transform() const {
    Collider* c = collider.get();
    return c ? c->transform() : Ref<Transform>();
}

}  // namespace engine
