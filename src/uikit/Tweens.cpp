/*
 * Implements five tween kinds on one pattern. Begin gets a tween from UITweener::Begin, takes the
 * property's present value as from and the argument as to, and sets the real duration last.
 * OnUpdate then blends the two ends for the fraction f and writes the result to the object. A kind
 * whose component is missing reads a default and writes nothing.
 */
#include "uikit/Tweens.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIRect.h"
#include "uikit/UITable.h"
#include "uikit/UIWidget.h"

using namespace engine;

CORV_TYPE(TweenPosition, UITweener, Field("from", &TweenPosition::from), Field("to", &TweenPosition::to),
          Field("worldSpace", &TweenPosition::worldSpace));
CORV_TYPE(TweenScale, UITweener, Field("from", &TweenScale::from), Field("to", &TweenScale::to),
          Field("updateTable", &TweenScale::updateTable));
CORV_TYPE(TweenRotation, UITweener, Field("from", &TweenRotation::from), Field("to", &TweenRotation::to),
          Field("quaternionLerp", &TweenRotation::quaternionLerp));
CORV_TYPE(TweenAlpha, UITweener, Field("from", &TweenAlpha::from), Field("to", &TweenAlpha::to));
CORV_TYPE(TweenColor, UITweener, Field("from", &TweenColor::from), Field("to", &TweenColor::to));

Vector3 TweenPosition::value() const {
    const Transform& t = owner()->transformRef();
    return worldSpace ? t.position() : t.localPosition();
}
void TweenPosition::SetValue(Vector3 v) {
    Transform& t = owner()->transformRef();
    if (worldSpace)
        t.SetPosition(v);
    else
        t.SetLocalPosition(v);
}
void TweenPosition::OnUpdate(float f, bool) { SetValue(Vector3::LerpUnclamped(from, to, f)); }
Ref<TweenPosition> TweenPosition::Begin(Ref<GameObject> go, float duration, Vector3 pos, bool worldSpace) {
    // Begun with a duration of 1; the caller's duration is stored below, once both ends are known.
    auto t = UITweener::Begin<TweenPosition>(go, 1.0f, 0);
    if (!t) return t;
    // Must come before value() is read, because it decides whether the world or the local position
    // becomes from.
    t->worldSpace = worldSpace;
    t->from = t->value();
    t->to = pos;
    t->duration = duration;
    // Zero or less leaves no time to blend, so the tween is sampled at its end at once and then
    // disabled.
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

Vector3 TweenScale::value() const { return owner()->transformRef().localScale(); }
void TweenScale::SetValue(Vector3 v) { owner()->transformRef().SetLocalScale(v); }
void TweenScale::OnUpdate(float f, bool) {
    // Unclamped, so an f of 1.1 between scales 1 and 2 gives 2.1 and lets a curve overshoot its
    // end.
    SetValue(Vector3::LerpUnclamped(from, to, f));
    // The scale is already set here, so the table is asked to reposition with the new size in
    // place.
    if (updateTable)
        if (auto table = owner()->GetComponentInParent<UITable>()) table->SetRepositionNow(true);
}
Ref<TweenScale> TweenScale::Begin(Ref<GameObject> go, float duration, Vector3 scale) {
    auto t = UITweener::Begin<TweenScale>(go, 1.0f, 0);
    if (!t) return t;
    // Starting from the present scale means a new target given in mid-tween goes on without a
    // jump.
    t->from = t->value();
    t->to = scale;
    t->duration = duration;
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

Vector3 TweenRotation::value() const { return owner()->transformRef().localEulerAngles(); }
void TweenRotation::SetValue(Vector3 e) { owner()->transformRef().SetLocalEulerAngles(e); }
void TweenRotation::OnUpdate(float f, bool) {
    // The slerp works on whole orientations; the other branch blends x, y and z as plain numbers.
    if (quaternionLerp)
        owner()->transformRef().SetLocalRotation(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), f));
    else
        SetValue(Vector3(Mathf::LerpUnclamped(from.x, to.x, f), Mathf::LerpUnclamped(from.y, to.y, f),
                         Mathf::LerpUnclamped(from.z, to.z, f)));
}
Ref<TweenRotation> TweenRotation::Begin(Ref<GameObject> go, float duration, Vector3 euler) {
    auto t = UITweener::Begin<TweenRotation>(go, 1.0f, 0);
    if (!t) return t;
    // These are the angles as the transform reports them. With quaternionLerp off, going from 350
    // to 10 turns back through 180 instead of across 360.
    t->from = t->value();
    t->to = euler;
    t->duration = duration;
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

float TweenAlpha::value() const {
    auto r = owner()->GetComponent<UIRect>();
    return r ? r->alpha() : 1.0f;
}
void TweenAlpha::SetValue(float a) {
    // Without a rectangle this does nothing, so the tween runs on with no visible effect.
    if (auto r = owner()->GetComponent<UIRect>()) r->SetAlpha(a);
}
void TweenAlpha::OnUpdate(float f, bool) { SetValue(Mathf::LerpUnclamped(from, to, f)); }
Ref<TweenAlpha> TweenAlpha::Begin(Ref<GameObject> go, float duration, float alpha, float delay) {
    // The delay is handed on here; the other kinds in this file pass 0.
    auto t = UITweener::Begin<TweenAlpha>(go, 1.0f, delay);
    if (!t) return t;
    t->from = t->value();
    t->to = alpha;
    t->duration = duration;
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}

Color TweenColor::value() const {
    auto w = owner()->GetComponent<UIWidget>();
    return w ? w->color() : Color::white();
}
void TweenColor::SetValue(Color c) {
    if (auto w = owner()->GetComponent<UIWidget>()) w->SetColor(c);
}
void TweenColor::OnUpdate(float f, bool) {
    // Alpha is blended along with red, green and blue, so a target with another alpha also fades
    // the widget.
    SetValue(Color(Mathf::LerpUnclamped(from.r, to.r, f), Mathf::LerpUnclamped(from.g, to.g, f),
                   Mathf::LerpUnclamped(from.b, to.b, f), Mathf::LerpUnclamped(from.a, to.a, f)));
}
Ref<TweenColor> TweenColor::Begin(Ref<GameObject> go, float duration, Color color) {
    auto t = UITweener::Begin<TweenColor>(go, 1.0f, 0);
    if (!t) return t;
    // This is white when the object has no widget, as value() falls back to it.
    t->from = t->value();
    t->to = color;
    t->duration = duration;
    if (duration <= 0) {
        t->Sample(1, true);
        t->SetEnabled(false);
    }
    return t;
}
