/*
 * Applies a drag delta to the node as world-space turns, so the axes stay put however the node is
 * already turned.
 */
#include "ui/UIDragRotation.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

CORV_TYPE(UIDragRotation, engine::Behaviour, engine::Field("RotateX", &UIDragRotation::RotateX),
          engine::Field("RotateY", &UIDragRotation::RotateY));

void UIDragRotation::OnDragObject(engine::Vector2 deltaPos) {
    if (RotateX) transform()->Rotate(engine::Vector3{0, -1, 0}, deltaPos.x, engine::Space::World);
    if (RotateY) transform()->Rotate(engine::Vector3{1, 0, 0}, deltaPos.y, engine::Space::World);
}
