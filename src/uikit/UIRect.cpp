/*
 * Multiplies alpha down a tree of rectangles and turns anchors into edge positions. Start,
 * OnEnable and Update each apply the anchors only in their own updateAnchors mode, while the
 * SetAnchor calls apply them at once in any mode. They all go through UpdateAnchors, which hands
 * over to the subclass's OnAnchor if at least one edge has a target; AnchorEdges supplies the edge
 * values for it. The alpha of a pass and the nearest parent rectangle are both cached, the first
 * under a pass id and the second under the tree's structure count.
 */
#include "uikit/UIRect.h"

#include "engine/Clock.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIRoot.h"

using namespace engine;

CORV_TYPE(UIRect, Behaviour, Field("leftAnchor", &UIRect::leftAnchor), Field("rightAnchor", &UIRect::rightAnchor),
          Field("bottomAnchor", &UIRect::bottomAnchor), Field("topAnchor", &UIRect::topAnchor),
          Field("updateAnchors", &UIRect::updateAnchors));

// An own alpha of 0.5 under a parent's final 0.8 gives 0.4. Within one non-zero pass the first
// result stands, so an alpha changed in mid-pass shows only under another id or 0.
float UIRect::CalculateFinalAlpha(int frameID) {
    if (frameID != 0 && frameID == alphaPass_) return alphaCached_;
    UIRect* p = parentRect();
    float a = alpha() * (p ? p->CalculateFinalAlpha(frameID) : 1.0f);
    if (frameID != 0) {
        alphaPass_ = frameID;
        alphaCached_ = a;
    }
    return a;
}

// Corners run bottom-left, top-left, top-right, bottom-right, so pairs 0-1, 1-2, 2-3 and 3-0 are
// the left, top, right and bottom edges. AnchorValue indexes the result in that order.
std::array<Vector3, 4> UIRect::GetSides(const Transform* relativeTo) const {
    auto c = worldCorners();
    std::array<Vector3, 4> s = {Vector3::Lerp(c[0], c[1], 0.5f), Vector3::Lerp(c[1], c[2], 0.5f),
                                Vector3::Lerp(c[2], c[3], 0.5f), Vector3::Lerp(c[3], c[0], 0.5f)};
    if (relativeTo)
        for (auto& v : s) v = relativeTo->InverseTransformPoint(v);
    return s;
}

bool UIRect::isAnchored() const {
    return leftAnchor.target || rightAnchor.target || bottomAnchor.target || topAnchor.target;
}

void UIRect::SetAnchor(Ref<Transform> t) {
    leftAnchor.Set(t, 0, 0);
    rightAnchor.Set(t, 1, 0);
    bottomAnchor.Set(t, 0, 0);
    topAnchor.Set(t, 1, 0);
    UpdateAnchors();
}

void UIRect::SetAnchor(Ref<GameObject> go, int left, int bottom, int right, int top) {
    SetAnchor(go, 0, left, 0, bottom, 1, right, 1, top);
}

void UIRect::SetAnchor(Ref<GameObject> go, float lr, int la, float br, int ba, float rr, int ra, float tr, int ta) {
    // A null object clears all four targets, after which UpdateAnchors does nothing and the
    // rectangle stays where it is.
    Ref<Transform> t = go ? go->transform() : Ref<Transform>();
    leftAnchor.Set(t, lr, float(la));
    bottomAnchor.Set(t, br, float(ba));
    rightAnchor.Set(t, rr, float(ra));
    topAnchor.Set(t, tr, float(ta));
    UpdateAnchors();
}

// Only forgets the anchors; the rectangle keeps the place they last gave it.
void UIRect::ResetAnchors() {
    leftAnchor = {};
    rightAnchor = {};
    bottomAnchor = {};
    topAnchor = {};
}

void UIRect::UpdateAnchors() {
    if (isAnchored()) OnAnchor();
}

namespace {
// Edge of an anchor: horizontal edges read x of the left/right sides, vertical ones y of the
// bottom/top sides.
bool AnchorValue(const UIRect::AnchorPoint& a, const Transform* parent, bool horizontal, float& out) {
    Transform* t = a.target.get();
    if (!t) return false;
    UIRect* r = t->owner()->GetComponent<UIRect>().get();
    if (r) {
        auto s = r->GetSides(parent);
        // With sides at -100 and 300, relative 0.25 and absolute 10 the edge lies at -100 + 400 *
        // 0.25 + 10 = 10.
        float lo = horizontal ? s[0].x : s[3].y;
        float hi = horizontal ? s[2].x : s[1].y;
        out = lo + (hi - lo) * a.relative + float(a.absolute);
    } else {
        Vector3 p = t->position();
        if (parent) p = parent->InverseTransformPoint(p);
        // A bare transform has no span, so relative plays no part here.
        out = (horizontal ? p.x : p.y) + float(a.absolute);
    }
    return true;
}
}  // namespace

void UIRect::AnchorEdges(float& left, float& bottom, float& right, float& top) const {
    // Without a parent the edges come out in world space, for rectangles and bare transforms
    // alike.
    const Transform* parent = owner()->transformRef().parentPtr();
    AnchorValue(leftAnchor, parent, true, left);
    AnchorValue(rightAnchor, parent, true, right);
    AnchorValue(bottomAnchor, parent, false, bottom);
    AnchorValue(topAnchor, parent, false, top);
}

UIRect* UIRect::parentRect() const {
    const uint64_t shape = Transform::structureChanges();
    if (parentRectAt_ == shape) return parentRect_;
    parentRect_ = nullptr;
    for (Transform* t = owner()->transformRef().parentPtr(); t && !parentRect_; t = t->parentPtr())
        if (auto r = t->owner()->GetComponent<UIRect>()) parentRect_ = r.get();
    // A null result is remembered too, so a topmost rectangle does not climb its ancestors again
    // until the structure count changes.
    parentRectAt_ = shape;
    return parentRect_;
}

UIRoot* UIRect::root() const { return owner()->GetComponentInParent<UIRoot>().get(); }

void UIRect::Start() {
    if (updateAnchors == AnchorUpdate::OnStart) UpdateAnchors();
}

void UIRect::OnEnable() {
    if (updateAnchors == AnchorUpdate::OnEnable) UpdateAnchors();
}

void UIRect::Update() {
    if (updateAnchors != AnchorUpdate::OnUpdate) return;
    int frame = Time().frameCount();
    // Keeps a second Update within the same frame from placing the rectangle again.
    if (frame == lastAnchorFrame_) return;
    lastAnchorFrame_ = frame;
    UpdateAnchors();
}

bool engine::FieldCodec<UIRect::AnchorPoint>::Read(const FieldValue& v, UIRect::AnchorPoint& out,
                                                   FieldContext& ctx) {
    if (v.kind == FieldValue::Kind::Null) {
        out = {};
        return true;
    }
    if (v.kind != FieldValue::Kind::Map) return detail::FieldTypeError(ctx, "anchor", v);
    // Read into a local first: a bad key returns false with out untouched, and an absent key takes
    // its default.
    UIRect::AnchorPoint a;
    if (auto* t = v.Find("target"))
        if (!FieldCodec<Ref<Transform>>::Read(*t, a.target, ctx)) return false;
    if (auto* r = v.Find("relative"))
        if (!FieldCodec<float>::Read(*r, a.relative, ctx)) return false;
    if (auto* b = v.Find("absolute"))
        if (!FieldCodec<int>::Read(*b, a.absolute, ctx)) return false;
    out = a;
    return true;
}

FieldValue engine::FieldCodec<UIRect::AnchorPoint>::Write(const UIRect::AnchorPoint& a) {
    FieldValue x;
    x.kind = FieldValue::Kind::Map;
    x.map.emplace_back("target", FieldCodec<Ref<Transform>>::Write(a.target));
    x.map.emplace_back("relative", FieldValue::Float(a.relative));
    x.map.emplace_back("absolute", FieldValue::Int(a.absolute));
    return x;
}
