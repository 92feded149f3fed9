/*
 * Pure layout arithmetic, with no state kept between calls. The bounds functions walk a transform
 * tree, gather widget and clip corners in one space and turn them into a box. UIPanel hands such a
 * box to the rectangle constraint, whose offset brings scrolled content back into the clip. The
 * spring functions turn a strength and a frame time into a lerp factor or a travelled distance,
 * counted in whole milliseconds.
 */
#include "uikit/UIMath.h"

#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "uikit/UIPanel.h"
#include "uikit/UIPivot.h"
#include "uikit/UIWidget.h"

using namespace engine;

namespace {
// Indexed by the value of UIPivot: rows run top, middle, bottom, and left to right within a row.
// GetPivot computes its index from the same layout, so the two must change together.
constexpr Vector2 kPivotOffsets[] = {{0, 1}, {0.5f, 1}, {1, 1}, {0, 0.5f}, {0.5f, 0.5f}, {1, 0.5f},
                                     {0, 0},  {0.5f, 0}, {1, 0}};

// The box starts inside out, so the first corner replaces both limits. While set is false the
// limits are meaningless and must not be read.
struct BoundsAcc {
    Matrix4x4 toLocal;
    Vector3 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector3 mx{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    bool set = false;
    void Add(const std::array<Vector3, 4>& corners) {
        for (const Vector3& c : corners) {
            Vector3 v = toLocal.MultiplyPoint3x4(c);
            mn = Vector3::Min(mn, v);
            mx = Vector3::Max(mx, v);
        }
        set = true;
    }
};

void Collect(const Transform* t, bool isRoot, bool considerInactive, bool considerChildren, BoundsAcc& acc) {
    if (!t) return;
    const GameObject* go = t->owner();
    if (!considerInactive && !go->activeInHierarchy()) return;
    UIPanel* p = isRoot ? nullptr : go->GetComponent<UIPanel>().get();
    // A disabled panel hides its whole subtree, even when inactive objects count; a disabled
    // widget leaves out only itself, and its children are still visited.
    if (p && !p->enabled()) return;
    // The clip region stands in for everything below it, so content scrolled out of view cannot
    // widen the box.
    if (p && p->clipping != UIPanel::Clipping::None) {
        acc.Add(p->worldCorners());
        return;
    }
    UIWidget* w = go->GetComponent<UIWidget>().get();
    if (w && w->enabled()) {
        acc.Add(w->worldCorners());
        if (!considerChildren) return;
    }
    for (const Transform* c : t->children()) Collect(c, false, considerInactive, considerChildren, acc);
}
}  // namespace

Vector2 UIMath::GetPivotOffset(UIPivot pivot) { return kPivotOffsets[int(pivot)]; }

// Splits each axis into thirds and flips y, since the table starts at the top: (0.5, 1) gives x =
// 1, y = 0, so index 1, whose offset is (0.5, 1) again.
UIPivot UIMath::GetPivot(Vector2 offset) {
    int x = offset.x < 0.333f ? 0 : (offset.x < 0.666f ? 1 : 2);
    int y = offset.y < 0.333f ? 2 : (offset.y < 0.666f ? 1 : 0);
    return UIPivot(y * 3 + x);
}

Bounds UIMath::CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                             bool considerInactive, bool considerChildren, bool isRoot) {
    if (!relativeTo || !content) return Bounds(Vector3::zero(), Vector3::zero());
    // A space flattened to nothing (a folded list at scale 0) has no inverse: what lies in it
    // takes no room, instead of filling the bounds with infinities.
    const Vector3 scale = relativeTo->lossyScale();
    if (scale.x == 0 || scale.y == 0 || scale.z == 0) return Bounds(Vector3::zero(), Vector3::zero());
    BoundsAcc acc;
    acc.toLocal = relativeTo->worldToLocalMatrix();
    // The content's own flags: an own widget stops the walk only when children are not wanted.
    const GameObject* go = content->owner();
    if (!considerInactive && !go->activeInHierarchy()) return Bounds(Vector3::zero(), Vector3::zero());
    UIPanel* p = isRoot ? nullptr : go->GetComponent<UIPanel>().get();
    if (p && !p->enabled()) return Bounds(Vector3::zero(), Vector3::zero());
    if (p && p->clipping != UIPanel::Clipping::None) {
        acc.Add(p->worldCorners());
    } else {
        UIWidget* w = go->GetComponent<UIWidget>().get();
        bool descend = true;
        if (w && w->enabled()) {
            acc.Add(w->worldCorners());
            descend = considerChildren;
        }
        // Without an enabled widget of its own, content is descended into even when
        // considerChildren is false; each branch then ends at its first enabled widget.
        if (descend)
            for (const Transform* c : content->children()) Collect(c, false, considerInactive, considerChildren, acc);
    }
    if (!acc.set) return Bounds(Vector3::zero(), Vector3::zero());
    Bounds b;
    b.SetMinMax(acc.mn, acc.mx);
    return b;
}

// With no widget below t, the result is a box of no size at t's own position.
Bounds UIMath::CalculateAbsoluteWidgetBounds(const Transform* t) {
    if (!t) return Bounds(Vector3::zero(), Vector3::zero());
    Bounds local = CalculateRelativeWidgetBounds(t, t);
    Bounds b(t->TransformPoint(local.min()), Vector3::zero());
    b.Encapsulate(t->TransformPoint(local.max()));
    return b;
}

// Strength 13 over 0.016 s gives 16 steps of 0.013, so 1 - 0.987^16, about 0.19 of the way. A
// frame under half a millisecond rounds to no steps and moves nothing.
float UIMath::SpringLerpFactor(float strength, float deltaTime) {
    if (deltaTime > 1) deltaTime = 1;
    int ms = int(std::lround(deltaTime * 1000.0f));
    float step = Mathf::Clamp01(0.001f * strength);
    // ms steps of lerp(from, to, step) leave (1 - step)^ms of the distance.
    return 1.0f - std::pow(1.0f - step, float(ms));
}

float UIMath::SpringLerp(float from, float to, float strength, float deltaTime) {
    return from + (to - from) * SpringLerpFactor(strength, deltaTime);
}
Vector3 UIMath::SpringLerp(Vector3 from, Vector3 to, float strength, float deltaTime) {
    return Vector3::LerpUnclamped(from, to, SpringLerpFactor(strength, deltaTime));
}
Vector2 UIMath::SpringLerp(Vector2 from, Vector2 to, float strength, float deltaTime) {
    return Vector2::LerpUnclamped(from, to, SpringLerpFactor(strength, deltaTime));
}

Vector3 UIMath::SpringDampen(Vector3& velocity, float strength, float deltaTime) {
    if (deltaTime > 1) deltaTime = 1;
    float f = 1.0f - strength * 0.001f;
    int ms = int(std::lround(deltaTime * 1000.0f));
    // These cases must not reach the logarithm below: log(1) is 0 and would divide by zero, and
    // log has no finite value for f at or below 0.
    if (f <= 0 || f >= 1 || ms <= 0) {
        Vector3 moved = velocity * (deltaTime * 0.06f);
        if (f <= 0) velocity = Vector3::zero();
        return moved;
    }
    float total = std::pow(f, float(ms));
    // Sum of a velocity decaying by f each millisecond, in 1/16.7 of a unit per step.
    Vector3 carried = velocity * ((total - 1.0f) / std::log(f));
    // Scaled only after carried has been taken from the starting speed. Strength 10 over 0.1 s
    // turns a velocity of 100 into about 36.6 and returns about 378.
    velocity = velocity * total;
    return carried * 0.06f;
}

Vector2 UIMath::SpringDampen(Vector2& velocity, float strength, float deltaTime) {
    Vector3 v(velocity.x, velocity.y, 0);
    Vector3 r = SpringDampen(v, strength, deltaTime);
    velocity = Vector2(v.x, v.y);
    return {r.x, r.y};
}

Vector2 UIMath::ConstrainRect(Vector2 minRect, Vector2 maxRect, Vector2 minArea, Vector2 maxArea) {
    Vector2 pos;
    float contentX = maxRect.x - minRect.x, contentY = maxRect.y - minRect.y;
    float areaX = maxArea.x - minArea.x, areaY = maxArea.y - minArea.y;
    // Widening the area by the excess on both sides lets oversized content slide until one of its
    // edges meets the area's. Content 20..170 against area 0..100 gives -50..150, so it moves by
    // -20 to 0..150 and still covers the area.
    if (contentX > areaX) {
        float diff = contentX - areaX;
        minArea.x -= diff;
        maxArea.x += diff;
    }
    if (contentY > areaY) {
        float diff = contentY - areaY;
        minArea.y -= diff;
        maxArea.y += diff;
    }
    if (minRect.x < minArea.x) pos.x += minArea.x - minRect.x;
    if (maxRect.x > maxArea.x) pos.x -= maxRect.x - maxArea.x;
    if (minRect.y < minArea.y) pos.y += minArea.y - minRect.y;
    if (maxRect.y > maxArea.y) pos.y -= maxRect.y - maxArea.y;
    return pos;
}

// Goes round the rectangle, so entries 0 and 2 are opposite corners. The points are local, and
// UIPanel::worldCorners transforms them afterwards.
std::array<Vector3, 4> UIMath::Corners(float x0, float y0, float x1, float y1) {
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}
