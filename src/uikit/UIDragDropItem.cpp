/*
 * Drags a copy of the object while the original stays where it is. The original receives the drag
 * events and moves the copy through Follow, and copy_ stays set from drag start until release
 * destroys it.
 */
#include "uikit/UIDragDropItem.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "uikit/UICamera.h"

using namespace engine;

CORV_TYPE(UIDragDropItem, Behaviour);

void UIDragDropItem::OnDragStart() { StartDragging(); }

void UIDragDropItem::StartDragging() {
    // A copy never spawns another, and a second start during a drag keeps the existing copy.
    if (isCopy_ || copy_) return;
    Ref<GameObject> self = gameObject();
    if (!self) return;
    copy_ = Instantiate(self, self->transform()->parent(), false);
    if (!copy_) return;
    copy_->transform()->SetLocalPosition(self->transform()->localPosition());
    // The copy must not hide the drop target from the hit test under the finger.
    for (auto& col : copy_->GetComponentsInChildren<Collider>(true)) col->SetEnabled(false);
    // The mark makes the copy's own drag handlers do nothing.
    if (auto item = copy_->GetComponent<UIDragDropItem>()) item->isCopy_ = true;
    Follow();
}

void UIDragDropItem::Follow() {
    if (!copy_ || !UICamera::currentTouch) return;
    Ref<UICamera> cam = UICamera::currentCamera();
    if (!cam) return;
    Vector3 at = cam->ScreenToWorldPoint(Vector3(UICamera::currentTouch->pos.x, UICamera::currentTouch->pos.y, 0));
    // Keeps the copy's depth; only x and y follow the finger.
    at.z = copy_->transform()->position().z;
    copy_->transform()->SetPosition(at);
}

void UIDragDropItem::OnDrag(Vector2) {
    if (!isCopy_) Follow();
}

void UIDragDropItem::OnDragEnd() {
    if (isCopy_ || !copy_) return;
    Ref<GameObject> surface = UICamera::currentTouch ? UICamera::currentTouch->current : Ref<GameObject>{};
    OnDragDropRelease(surface);
}

void UIDragDropItem::OnDragDropRelease(Ref<GameObject>) {
    if (copy_) DestroyImmediate(copy_);
    // Clearing the reference lets StartDragging work again.
    copy_ = {};
}
