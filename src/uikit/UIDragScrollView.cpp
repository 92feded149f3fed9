/*
 * Forwards presses, drags and scroll steps on an object to a scroll view, which Resolve takes from
 * the field or looks up among the parents. PassEntryDrags attaches this forwarder to laid-out
 * entries; UIGrid calls it at the end of a reposition.
 */
#include "uikit/UIDragScrollView.h"

#include "engine/object/TypeRegistry.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "uikit/UIDragDropItem.h"
#include "uikit/UIScrollView.h"

using namespace engine;

CORV_TYPE(UIDragScrollView, Behaviour, Field("scrollView", &UIDragScrollView::scrollView));

// An assigned view wins over the search. While nothing is found the search runs again at the next
// event, so an object put under a scroll view after Start still finds it.
Ref<UIScrollView> UIDragScrollView::Resolve() {
    if (!scrollView) scrollView = owner()->GetComponentInParent<UIScrollView>();
    return scrollView;
}

void UIDragScrollView::Start() { Resolve(); }

void UIDragScrollView::OnPress(bool pressed) {
    if (auto sv = Resolve()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2) {
    if (auto sv = Resolve()) sv->Drag();
}

void UIDragScrollView::OnScroll(float delta) {
    if (auto sv = Resolve()) sv->Scroll(delta);
}

namespace {

// Repeated layouts add nothing more, since the forwarder from the first pass is found here.
void PassDragOf(GameObject& go) {
    if (!go.GetComponent<Collider>()) return;
    if (go.GetComponent<UIDragScrollView>() || go.GetComponent<UIDragDropItem>() || go.GetComponent<UIScrollView>())
        return;
    go.AddComponent<UIDragScrollView>();
}

}  // namespace

// Goes two levels down, to entries and their direct children; deeper controls are not reached.
void UIDragScrollView::PassEntryDrags(Transform& container) {
    if (!container.owner() || !container.owner()->GetComponentInParent<UIScrollView>()) return;
    for (int i = 0; i < container.childCount(); ++i) {
        Ref<Transform> entry = container.GetChild(i);
        if (!entry || !entry->owner()) continue;
        PassDragOf(*entry->owner());
        for (int j = 0; j < entry->childCount(); ++j)
            if (Ref<Transform> part = entry->GetChild(j); part && part->owner()) PassDragOf(*part->owner());
    }
}
