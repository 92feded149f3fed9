/*
 * Computes a widget's size from the screen size and the root's pixel adjustment. Update repeats
 * this each frame until runOnlyOnce disables the component, while a direct call to Stretch leaves
 * it enabled. A side that the style does not cover keeps its current size.
 */
#include "uikit/UIStretch.h"

#include <algorithm>
#include <cmath>

#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIRoot.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIStretch, Behaviour, Field("style", &UIStretch::style), Field("runOnlyOnce", &UIStretch::runOnlyOnce),
          Field("relativeSize", &UIStretch::relativeSize), Field("initialSize", &UIStretch::initialSize),
          Field("borderPadding", &UIStretch::borderPadding));

void UIStretch::Stretch() {
    auto widget = owner()->GetComponent<UIWidget>();
    if (!widget || style == Style::None) return;
    float adjust = UIRoot::GetPixelSizeAdjustment(gameObject());
    float w = float(Device::ScreenWidth()) * adjust, h = float(Device::ScreenHeight()) * adjust;
    int width = widget->width(), height = widget->height();
    // Rounds to whole units and keeps at least 2, even when the padding is larger than the side.
    auto px = [](float v) { return std::max(2, int(std::lround(v))); };
    switch (style) {
        case Style::Horizontal: width = px(w * relativeSize.x - borderPadding.x); break;
        case Style::Vertical: height = px(h * relativeSize.y - borderPadding.y); break;
        case Style::Both:
            width = px(w * relativeSize.x - borderPadding.x);
            height = px(h * relativeSize.y - borderPadding.y);
            break;
        case Style::BasedOnHeight:
            // Both sides come from the height, so a relativeSize of 1,1 without padding gives a
            // square.
            width = px(relativeSize.x * h - borderPadding.x);
            height = px(relativeSize.y * h - borderPadding.y);
            break;
        case Style::FillKeepingRatio:
        case Style::FitInternalKeepingRatio: {
            // A side of zero would divide by zero, so the widget keeps its size.
            if (initialSize.x <= 0 || initialSize.y <= 0) break;
            float sx = w / initialSize.x, sy = h / initialSize.y;
            // On a 1280x720 area an initial 100x100 gives scales 12.8 and 7.2: filling takes 12.8
            // (1280x1280), fitting 7.2 (720x720).
            float s = style == Style::FillKeepingRatio ? std::max(sx, sy) : std::min(sx, sy);
            width = px(initialSize.x * s * relativeSize.x - borderPadding.x);
            height = px(initialSize.y * s * relativeSize.y - borderPadding.y);
            break;
        }
        case Style::None: break;
    }
    widget->SetDimensions(width, height);
}

void UIStretch::Update() {
    Stretch();
    if (runOnlyOnce) SetEnabled(false);
}
