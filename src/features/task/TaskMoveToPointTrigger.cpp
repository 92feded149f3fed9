/*
 * Destroys the parent of the trigger's object, and the trigger along with it, when a collider
 * enters. The collider is not examined, so its layer or owner makes no difference here.
 */
#include "features/task/TaskMoveToPointTrigger.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(TaskMoveToPointTrigger, engine::Behaviour);

void TaskMoveToPointTrigger::OnTriggerEnter(engine::Collider& other) {
    CORV_HOTFIX_HOOK(void, "__TaskMoveToPointTrigger__OnTriggerEnter_Collider_Void__Delegate", this, &other);
    // A volume without a parent has no marker to remove.
    engine::Ref<engine::Transform> marker = transform()->parent();
    if (marker) engine::Destroy(engine::Ref<engine::Object>(marker->gameObject()));
}
