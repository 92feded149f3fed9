/*
 * Blends the alpha of the UIRect on the same object between two ends, looking the rectangle up
 * again at each read and write.
 */
#include "uikit/TweenAlpha.h"

#include "uikit/UIRect.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(TweenAlpha, UITweener, Field("from", &TweenAlpha::from), Field("to", &TweenAlpha::to));

float TweenAlpha::value() const {
    auto r = owner()->GetComponent<UIRect>();
    // Without a rectangle the alpha reads as 1, fully opaque.
    return r ? r->alpha() : 1.0f;
}

void TweenAlpha::SetValue(float a) {
    if (auto r = owner()->GetComponent<UIRect>()) r->SetAlpha(a);
}

void TweenAlpha::OnUpdate(float f, bool) { SetValue(Mathf::LerpUnclamped(from, to, f)); }

Ref<TweenAlpha> TweenAlpha::Begin(Ref<GameObject> go, float duration, float alpha, float delay) {
    return BeginFromCurrent<TweenAlpha>(go, duration, alpha, delay);
}
