/*
 * Copies the target's world position onto this object on each Update, so it follows without being
 * its child.
 */
#include "features/task/moveDetected.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(moveDetected, engine::Behaviour, engine::Field("target", &moveDetected::target));

void moveDetected::SetTarget(engine::Ref<engine::Transform> t) {
    CORV_HOTFIX_HOOK(void, "__moveDetected__SetTarget_Transform_Void__Delegate", this, t);
    target = t;
}

void moveDetected::UpdatePos() {
    CORV_HOTFIX_HOOK(void, "__moveDetected__UpdatePos_Void__Delegate", this);
    if (!target) return;
    const engine::Vector3 at = target->position();
    // Writes on a difference only, sparing the transform while the target rests. Without a target
    // the object stays put.
    if (!(transform()->position() == at)) transform()->SetPosition(at);
}

void moveDetected::Update() {
    CORV_HOTFIX_HOOK(void, "__moveDetected__Update_Void__Delegate", this);
    UpdatePos();
}
