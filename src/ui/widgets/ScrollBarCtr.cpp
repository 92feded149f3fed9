/*
 * Fades a scroll bar's arrow in and out through its alpha: Update raises it during a forward drag
 * near the end, and the view's drag-finished callback dims it again.
 */
#include "ui/widgets/ScrollBarCtr.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

CORV_TYPE(ScrollBarCtr, engine::Behaviour, engine::Field("ScrollView", &ScrollBarCtr::ScrollView));

namespace {
constexpr float kDim = 0.01f;
}

void ScrollBarCtr::Start() {
    uibar = gameObject()->GetComponent<UIProgressBar>();
    arrow = gameObject()->GetComponent<UISprite>();
    if (ScrollView) {
        // Kept in finished_ because OnDestroy needs the same delegate to take the callback off the
        // view's list.
        finished_ = EventDelegate([this] { DragFinished(); }, this, "DragFinished");
        ScrollView->onDragFinished.push_back(finished_);
    }
    if (arrow) arrow->SetAlpha(kDim);
}

void ScrollBarCtr::DragFinished() {
    if (arrow) arrow->SetAlpha(kDim);
}

void ScrollBarCtr::Update() {
    if (!gameObject()->activeSelf() || !uibar || !ScrollView || !ScrollView->isDragging()) return;
    const float step =
        ScrollView->movement == UIScrollView::Movement::Vertical ? ScrollView->MoveDir.y : ScrollView->MoveDir.x;
    // A backward or resting drag leaves the alpha as it is; a forward one lights the arrow from a
    // bar value of 0.95.
    if (step <= 0 || !arrow) return;
    arrow->SetAlpha(uibar->value() >= 0.95f ? 1.0f : kDim);
}

void ScrollBarCtr::OnDestroy() {
    if (ScrollView) EventDelegate::Remove(ScrollView->onDragFinished, finished_);
}
