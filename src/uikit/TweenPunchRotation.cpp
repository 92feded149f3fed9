/*
 * Swings an object's local Euler angles about a rest pose with a sine that fades out linearly.
 */
#include "uikit/TweenPunchRotation.h"

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(TweenPunchRotation, UITweener, Field("punch", &TweenPunchRotation::punch), Field("rest", &TweenPunchRotation::rest));

Ref<TweenPunchRotation> TweenPunchRotation::Begin(Ref<GameObject> go, Vector3 punch, float duration) {
    if (!go) return {};
    Ref<TweenPunchRotation> running = go->GetComponent<TweenPunchRotation>();
    const bool wasRunning = running && running->enabled();
    // A running tween has the object in mid-swing, so its stored rest is kept instead of the
    // present angles.
    const Vector3 rest = wasRunning ? running->rest : go->transformRef().localEulerAngles();
    Ref<TweenPunchRotation> t = UITweener::Begin<TweenPunchRotation>(go, duration);
    if (!t) return t;
    t->style = Style::Once;
    t->punch = punch;
    t->rest = rest;
    return t;
}

void TweenPunchRotation::OnUpdate(float f, bool isFinished) {
    // A damped swing: full strength at the start, none at the end.
    const float k = isFinished || f >= 1 ? 0.0f : std::sin(f * float(kSwings) * 3.14159265f) * (1 - f);
    // At f 0.1 the sine is 1 and k is 0.9, so a punch of 10 adds 9 degrees. At the end k is
    // exactly 0 and the object lands on rest.
    owner()->transformRef().SetLocalEulerAngles(Vector3(rest.x + punch.x * k, rest.y + punch.y * k, rest.z + punch.z * k));
}
