/*
 * Turns a clamped number into the size or fill of a foreground widget and the place of a thumb,
 * and a screen point back into such a number. Both setters store the raw value and redraw through
 * ForceUpdate; SetValue then notifies if the stepped value differs. Readers and drawing go through
 * value(), so stepping is applied on the way out and mValue stays unrounded.
 */
#include "uikit/UIProgressBar.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/dump/DumpWriter.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIBasicSprite.h"
#include "uikit/UICamera.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(UIProgressBar, UIWidgetContainer, Field("mFG", &UIProgressBar::foregroundWidget),
          Field("mBG", &UIProgressBar::backgroundWidget), Field("thumb", &UIProgressBar::thumb),
          Field("mFill", &UIProgressBar::fillDirection), Field("numberOfSteps", &UIProgressBar::numberOfSteps),
          Field("mValue", &UIProgressBar::mValue), Field("onChange", &UIProgressBar::onChange));

UIProgressBar* UIProgressBar::current = nullptr;

// With 5 steps, a stored 0.6 gives round(2.4) / 4 = 0.5. A count of 0 or 1 means no stepping,
// which also keeps the divisor above zero.
float UIProgressBar::value() const {
    if (numberOfSteps > 1) return std::round(mValue * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    return mValue;
}

void UIProgressBar::SetValueSilently(float v) {
    mValue = Mathf::Clamp01(v);
    ForceUpdate();
}

void UIProgressBar::SetValue(float v) {
    float before = value();
    mValue = Mathf::Clamp01(v);
    // Comparing stepped values keeps a small drag within one step from notifying.
    float after = value();
    ForceUpdate();
    if (before != after) Notify();
}

void UIProgressBar::Notify() {
    // Restoring the previous bar lets a handler change another bar and still find its own in
    // current afterwards.
    UIProgressBar* prev = current;
    current = this;
    OnValueChanged();
    EventDelegate::Execute(onChange);
    current = prev;
}

float UIProgressBar::alpha() const {
    if (auto fg = foregroundWidget.get()) return fg->alpha();
    if (auto bg = backgroundWidget.get()) return bg->alpha();
    return 1;
}

void UIProgressBar::SetAlpha(float a) {
    if (auto fg = foregroundWidget.get()) fg->SetAlpha(a);
    if (auto bg = backgroundWidget.get()) bg->SetAlpha(a);
}

void UIProgressBar::ForceUpdate() {
    float v = value();
    UIWidget* fg = foregroundWidget.get();
    if (!fg) return;
    auto* sprite = dynamic_cast<UIBasicSprite*>(fg);
    if (sprite && sprite->type() == UIBasicSprite::Type::Filled) {
        sprite->SetFillAmount(v);
        return;
    }
    // The full size is the background's, else the size the foreground had at start.
    int full;
    if (UIWidget* bg = backgroundWidget.get())
        full = isHorizontal() ? bg->width() : bg->height();
    else {
        // Measured once, before the first resize below: measuring again would shrink a 200 wide
        // bar at 0.5 to 100, then 50.
        if (foregroundFull_ < 0) foregroundFull_ = isHorizontal() ? fg->width() : fg->height();
        full = foregroundFull_;
    }
    int size = std::max(2, int(std::lround(float(full) * v)));
    if (isHorizontal())
        fg->SetWidth(size);
    else
        fg->SetHeight(size);
    // The size never drops below 2, so an empty bar is hidden by alpha instead; a zero alpha
    // returns as 1 once there is value to show.
    fg->SetAlpha(v < 0.001f ? 0.0f : fg->alpha() == 0 ? 1.0f : fg->alpha());
    if (Transform* th = thumb.get()) {
        auto c = (backgroundWidget ? backgroundWidget.get() : fg)->worldCorners();
        float t = isInverted() ? 1 - v : v;
        Vector3 p = isHorizontal() ? Vector3::Lerp(Vector3::Lerp(c[0], c[1], 0.5f), Vector3::Lerp(c[3], c[2], 0.5f), t)
                                   : Vector3::Lerp(Vector3::Lerp(c[0], c[3], 0.5f), Vector3::Lerp(c[1], c[2], 0.5f), t);
        th->SetPosition(p);
    }
}

float UIProgressBar::ScreenToValue(Vector2 screenPos) const {
    UIWidget* w = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
    if (!w) return mValue;
    auto cam = UICamera::FindCameraForLayer(owner()->layer());
    if (!cam) cam = UICamera::mainCamera();
    if (!cam) return mValue;
    Vector3 world = cam->ScreenToWorldPoint(Vector3(screenPos.x, screenPos.y, 0));
    auto c = w->worldCorners();
    // Corners 0 and 2 are opposite, so a point a quarter along gives 0.25, or 0.75 when inverted;
    // a bar of no extent counts as 0 before inversion.
    float v = isHorizontal() ? (c[2].x != c[0].x ? (world.x - c[0].x) / (c[2].x - c[0].x) : 0)
                             : (c[2].y != c[0].y ? (world.y - c[0].y) / (c[2].y - c[0].y) : 0);
    v = Mathf::Clamp01(v);
    return isInverted() ? 1 - v : v;
}

void UIProgressBar::Start() { ForceUpdate(); }

std::string UIProgressBar::DumpDetails() const { return "progress " + DumpWriter::Num(value()); }
