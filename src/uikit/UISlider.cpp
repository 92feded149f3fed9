/*
 * Turns the position of the current touch into the bar's value on press and on each drag event,
 * and runs the onDragFinished callbacks on release.
 */
#include "uikit/UISlider.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UICamera.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UISlider, UIProgressBar);

void UISlider::OnPress(bool pressed) {
    if (!UICamera::currentTouch) return;
    if (pressed)
        SetValue(ScreenToValue(UICamera::currentTouch->pos));
    else
        EventDelegate::Execute(onDragFinished);
}

void UISlider::OnDrag(Vector2) {
    if (UICamera::currentTouch) SetValue(ScreenToValue(UICamera::currentTouch->pos));
}

