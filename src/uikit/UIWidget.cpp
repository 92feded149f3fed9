/*
 * Ties a widget's rectangle, colour and depth to its transform and to the panels that draw it.
 * Corners, centre, drawn area, collider and anchoring all derive from localCorners, which needs
 * just the pivot offset and the integer size. The size setters store the value, tell the subclass,
 * the collider and the listener in that order, and then ask UIPanel for a rebuild through
 * MarkAsChanged. Enabling lists the widget with UIPanel; disabling or destroying it drops its draw
 * call and unlists it.
 */
#include "uikit/UIWidget.h"

#include <cmath>
#include <iterator>

#include <fmt/format.h>

#include "engine/asset/Texture2D.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/UIDrawCall.h"
#include "uikit/UIMath.h"
#include "uikit/UIPanel.h"

using namespace engine;

// Binds each field name to a member by address, which is why the header keeps these members
// public.
CORV_TYPE(UIWidget, UIRect, Field("mColor", &UIWidget::mColor), Field("mPivot", &UIWidget::mPivot),
          Field("mWidth", &UIWidget::mWidth), Field("mHeight", &UIWidget::mHeight), Field("mDepth", &UIWidget::mDepth),
          Field("autoResizeBoxCollider", &UIWidget::autoResizeBoxCollider));

UIWidget::UIWidget() = default;
UIWidget::~UIWidget() = default;

void UIWidget::SetColor(Color c) {
    if (mColor == c) return;
    bool alphaChange = mColor.a != c.a;
    mColor = c;
    if (alphaChange) MarkAsChanged();
}

void UIWidget::SetAlpha(float a) {
    if (mColor.a == a) return;
    mColor.a = a;
    MarkAsChanged();
}

float UIWidget::CalculateFinalAlpha(int frameID) { return UIRect::CalculateFinalAlpha(frameID); }

void UIWidget::SetWidth(int w) {
    // The size never drops below 2, so a request for 0 or a negative width gives 2. The clamp
    // precedes the comparison, so asking for 0 again on a widget of width 2 notifies nobody.
    w = w < 2 ? 2 : w;
    if (w == mWidth) return;
    mWidth = w;
    OnSizeChanged();
    // The collider is fitted before onChange runs, so a listener already sees it at the new width.
    if (autoResizeBoxCollider) ResizeCollider();
    if (onChange) onChange();
    MarkAsChanged();
}

void UIWidget::SetHeight(int h) {
    h = h < 2 ? 2 : h;
    if (h == mHeight) return;
    mHeight = h;
    OnSizeChanged();
    if (autoResizeBoxCollider) ResizeCollider();
    if (onChange) onChange();
    MarkAsChanged();
}

void UIWidget::SetDimensions(int w, int h) {
    // Each setter notifies by itself: when both values change, onChange runs twice, and the first
    // call still sees the old height.
    SetWidth(w);
    SetHeight(h);
}

void UIWidget::SetRect(float x, float y, float w, float h) {
    Vector2 po = pivotOffset();
    // The transform sits at the pivot, not at the corner. With x = 10, w = 100 and a pivot offset
    // of 0.5, fx = floor(10 + 0.5 + 50) = 60.
    float fx = std::floor(x + 0.5f + w * po.x), fy = std::floor(y + 0.5f + h * po.y);
    Transform& t = owner()->transformRef();
    Vector3 p = t.localPosition();
    t.SetLocalPosition(Vector3(fx, fy, p.z));
    SetDimensions(int(std::floor(w + 0.5f)), int(std::floor(h + 0.5f)));
}

void UIWidget::SetDepth(int d) {
    if (d == mDepth) return;
    mDepth = d;
    MarkAsChanged();
}

int UIWidget::raycastDepth() const {
    auto p = panel();
    // A widget at depth 7 in a panel at depth 3 gives 3007. Widget depths of 1000 and up reach
    // into the next panel's range: 1000 in panel 2 ties with 0 in panel 3.
    return p ? mDepth + p->depth() * 1000 : mDepth;
}

void UIWidget::SetPivot(Pivot p) {
    if (p == mPivot) return;
    // Corner 0 is measured in world space under both pivots, and the transform moves by the
    // difference. The final rounding to whole local units can still shift the rectangle by up to
    // half a unit on each axis.
    Vector3 before = worldCorners()[0];
    mPivot = p;
    Vector3 after = worldCorners()[0];
    Transform& t = owner()->transformRef();
    Vector3 pos = t.position() + (before - after);
    t.SetPosition(pos);
    Vector3 lp = t.localPosition();
    t.SetLocalPosition(Vector3(std::floor(lp.x + 0.5f), std::floor(lp.y + 0.5f), lp.z));
}

Vector2 UIWidget::pivotOffset() const { return UIMath::GetPivotOffset(mPivot); }

std::array<Vector3, 4> UIWidget::localCorners() const {
    Vector2 po = pivotOffset();
    // With a pivot offset of (0.5, 0.5) and a size of 100 x 40 the corners run from (-50, -20) to
    // (50, 20).
    float x0 = -po.x * float(mWidth), y0 = -po.y * float(mHeight);
    return UIMath::Corners(x0, y0, x0 + float(mWidth), y0 + float(mHeight));
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    auto c = localCorners();
    const Transform& t = owner()->transformRef();
    for (auto& v : c) v = t.TransformPoint(v);
    return c;
}

Vector3 UIWidget::localCenter() const {
    auto c = localCorners();
    return Vector3::Lerp(c[0], c[2], 0.5f);
}

Vector3 UIWidget::worldCenter() const { return owner()->transformRef().TransformPoint(localCenter()); }

Vector4 UIWidget::drawingDimensions() const {
    auto c = localCorners();
    return Vector4(c[0].x, c[0].y, c[2].x, c[2].y);
}

std::shared_ptr<UIDrawCall> UIWidget::drawCall() const {
    UIPanel::UpdateDrawCallsIfNeeded();
    return drawCall_.lock();
}

Ref<UIPanel> UIWidget::panel() const { return UIPanel::Find(owner()->transformRef()); }

void UIWidget::MaterialKeyInto(std::string& out) const {
    out.clear();
    auto tex = mainTexture();
    if (!tex) return;
    // The address keeps two different textures of the same name from sharing a key, and so from
    // being batched together.
    fmt::format_to(std::back_inserter(out), "tex:{}@{}", tex->name(), static_cast<const void*>(tex.get()));
}

bool UIWidget::hasVertices() const {
    static std::string key;  // main thread only; its room is reused
    MaterialKeyInto(key);
    return !key.empty();
}

bool UIWidget::isVisible() {
    return isActiveAndEnabled() && CalculateFinalAlpha(0) > 0.001f;
}

void UIWidget::MakePixelPerfect() {
    Transform& t = owner()->transformRef();
    Vector3 p = t.localPosition();
    p.z = std::round(p.z);
    p.x = std::round(p.x);
    p.y = std::round(p.y);
    t.SetLocalPosition(p);
    Vector3 s = t.localScale();
    // Keeping the sign preserves mirroring: an x scale of -1.7 becomes -1, not 1.
    t.SetLocalScale(Vector3(Mathf::Sign(s.x), Mathf::Sign(s.y), 1));
}

void UIWidget::ResizeCollider() {
    auto box = owner()->GetComponent<BoxCollider>();
    if (!box) return;
    // Uses the virtual drawn area, so a subclass that draws less than its full rectangle gets a
    // collider to match. The collider's depth along z is left alone.
    Vector4 d = drawingDimensions();
    box->center = Vector3((d.x + d.z) * 0.5f, (d.y + d.w) * 0.5f, box->center.z);
    box->size = Vector3(d.z - d.x, d.w - d.y, box->size.z);
}

void UIWidget::MarkAsChanged() { UIPanel::SetDirty(); }

std::string UIWidget::DumpDetails() const { return {}; }

void UIWidget::OnEnable() {
    UIRect::OnEnable();
    UIPanel::AddWidget(*this);
}

void UIWidget::OnDisable() {
    drawCall_.reset();
    UIPanel::RemoveWidget(*this);
}

void UIWidget::OnDestroy() {
    drawCall_.reset();  // draw calls are reused once dropped; a gone widget keeps none
    UIPanel::RemoveWidget(*this);
}

void UIWidget::OnAnchor() {
    Transform& t = owner()->transformRef();
    Vector3 pos = t.localPosition();
    auto c = localCorners();
    float left = pos.x + c[0].x, bottom = pos.y + c[0].y, right = pos.x + c[2].x, top = pos.y + c[2].y;
    AnchorEdges(left, bottom, right, top);
    float w = right - left, h = top - bottom;
    Vector2 po = pivotOffset();
    // Rounds the pivot position and the size separately. For edges 10 and 111 with a pivot offset
    // of 0.5, w = 101 and x = floor(10 + 50.5 + 0.5) = 61.
    t.SetLocalPosition(Vector3(std::floor(left + w * po.x + 0.5f), std::floor(bottom + h * po.y + 0.5f), pos.z));
    SetDimensions(int(std::floor(w + 0.5f)), int(std::floor(h + 0.5f)));
}
