#include "uikit/UIDragScrollView.h"

#include "engine/object/TypeRegistry.h"
#include "uikit/UIScrollView.h"

using namespace engine;

CORV_TYPE(UIDragScrollView, Behaviour, Field("scrollView", &UIDragScrollView::scrollView));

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
