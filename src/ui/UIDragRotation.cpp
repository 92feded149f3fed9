#include "ui/UIDragRotation.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIDragRotation, engine::Behaviour, engine::Field("RotateX", &UIDragRotation::RotateX),
          engine::Field("RotateY", &UIDragRotation::RotateY));

void UIDragRotation::OnDrag(engine::Vector2 delta) {
    CORV_HOTFIX_HOOK(void, "__UIDragRotation__OnDrag_Vector2_Void__Delegate", this, delta);
    if (RotateX) transform()->Rotate(engine::Vector3{0, -1, 0}, delta.x, engine::Space::World);
    if (RotateY) transform()->Rotate(engine::Vector3{1, 0, 0}, delta.y, engine::Space::World);
}
