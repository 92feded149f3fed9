/*
 * Blends the colour of the UIWidget on the same object, fetching the widget anew at each read and
 * write.
 */
#include "uikit/TweenColor.h"

#include "uikit/UIWidget.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(TweenColor, UITweener, Field("from", &TweenColor::from), Field("to", &TweenColor::to));

Color TweenColor::value() const {
    auto w = owner()->GetComponent<UIWidget>();
    return w ? w->color() : Color::white();
}

void TweenColor::SetValue(Color c) {
    if (auto w = owner()->GetComponent<UIWidget>()) w->SetColor(c);
}

void TweenColor::OnUpdate(float f, bool) {
    // Each channel, alpha included, is blended on its own and unclamped, so an f above 1 runs past
    // the end colour.
    SetValue(Color(Mathf::LerpUnclamped(from.r, to.r, f), Mathf::LerpUnclamped(from.g, to.g, f),
                   Mathf::LerpUnclamped(from.b, to.b, f), Mathf::LerpUnclamped(from.a, to.a, f)));
}

Ref<TweenColor> TweenColor::Begin(Ref<GameObject> go, float duration, Color color) {
    return BeginFromCurrent<TweenColor>(go, duration, color);
}
