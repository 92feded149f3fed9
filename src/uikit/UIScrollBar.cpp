/*
 * Draws a scroll thumb as a share of its track and turns a drag into a value. SetBarSize and the
 * value both feed ForceUpdate, which sizes and places the foreground over the background; nothing
 * is drawn unless both widgets exist.
 */
#include "uikit/UIScrollBar.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UICamera.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIScrollBar, UIProgressBar, Field("mSize", &UIScrollBar::mSize));

void UIScrollBar::SetBarSize(float s) {
    s = Mathf::Clamp01(s);
    if (s == mSize) return;
    mSize = s;
    ForceUpdate();
}

void UIScrollBar::ForceUpdate() {
    UIWidget* fg = foregroundWidget.get();
    UIWidget* bg = backgroundWidget.get();
    if (!fg || !bg) return;
    float v = value();
    if (isInverted()) v = 1 - v;
    auto bc = bg->localCorners();
    Transform& ft = fg->owner()->transformRef();
    Transform& btr = bg->owner()->transformRef();
    if (isHorizontal()) {
        float track = float(bg->width());
        // The thumb never gets thinner than 2, however long the content is.
        int w = std::max(2, int(std::lround(track * mSize)));
        fg->SetWidth(w);
        // The thumb travels only over the track it leaves free: track 200 and size 0.25 give a
        // thumb of 50, and value 0.5 starts it 75 from the left.
        float x0 = bc[0].x + (track - float(w)) * v;
        Vector3 local(x0 + float(w) * fg->pivotOffset().x, bc[0].y + float(bg->height()) * 0.5f, 0);
        ft.SetPosition(btr.TransformPoint(local));
    } else {
        float track = float(bg->height());
        int h = std::max(2, int(std::lround(track * mSize)));
        fg->SetHeight(h);
        // Vertical bars measure from the top edge, so a v of 0 puts the thumb at the top.
        float y1 = bc[2].y - (track - float(h)) * v;
        Vector3 local(bc[0].x + float(bg->width()) * 0.5f, y1 - float(h) * (1 - fg->pivotOffset().y), 0);
        ft.SetPosition(btr.TransformPoint(local));
    }
}

void UIScrollBar::OnPress(bool pressed) {
    if (!pressed) EventDelegate::Execute(onDragFinished);
}

void UIScrollBar::OnDrag(Vector2) {
    // Uses the touch position, not the delta, so the value cannot drift from the finger.
    if (UICamera::currentTouch) SetValue(ScreenToValue(UICamera::currentTouch->pos));
}
