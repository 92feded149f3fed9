/*
 * Follow copies the target's world position only when it differs, so a resting object's transform
 * is not written; without a target the object stays put.
 */
#include "features/tutorial/moveDetected.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(moveDetected, engine::Behaviour, engine::Field("target", &moveDetected::target));

void moveDetected::Follow() {
    if (!target) return;
    engine::Transform& self = gameObject()->transformRef();
    const engine::Vector3 goal = target->position();
    if (!(self.position() == goal)) self.SetPosition(goal);
}
