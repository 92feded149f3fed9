/*
 * Moves an object between two positions, read and written in world or local space as worldSpace
 * says.
 */
#include "uikit/TweenPosition.h"

#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(TweenPosition, UITweener, Field("from", &TweenPosition::from), Field("to", &TweenPosition::to),
          Field("worldSpace", &TweenPosition::worldSpace));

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
    auto t = UITweener::Begin<TweenPosition>(go, 1.0f, 0);
    if (!t) return t;
    // The flag decides which position value() reads, so it is set before BeginFromCurrent is
    // called. The first Begin above is there to get the tween that carries it.
    t->worldSpace = worldSpace;
    return BeginFromCurrent<TweenPosition>(go, duration, pos);
}
