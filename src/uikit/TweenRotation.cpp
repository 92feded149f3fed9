/*
 * Turns an object between two sets of Euler angles, either angle by angle or by a slerp between
 * the two rotations.
 */
#include "uikit/TweenRotation.h"

#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(TweenRotation, UITweener, Field("from", &TweenRotation::from), Field("to", &TweenRotation::to),
          Field("quaternionLerp", &TweenRotation::quaternionLerp));

Vector3 TweenRotation::value() const { return owner()->transformRef().localEulerAngles(); }

void TweenRotation::SetValue(Vector3 e) { owner()->transformRef().SetLocalEulerAngles(e); }

void TweenRotation::OnUpdate(float f, bool) {
    // The angle-by-angle branch passes through the numbers in between, so 0 to 360 makes a full
    // turn. As quaternions those two ends are the same orientation, and the slerp has no turn to
    // make.
    if (quaternionLerp)
        owner()->transformRef().SetLocalRotation(Quaternion::Slerp(Quaternion::Euler(from), Quaternion::Euler(to), f));
    else
        SetValue(Vector3(Mathf::LerpUnclamped(from.x, to.x, f), Mathf::LerpUnclamped(from.y, to.y, f),
                         Mathf::LerpUnclamped(from.z, to.z, f)));
}

Ref<TweenRotation> TweenRotation::Begin(Ref<GameObject> go, float duration, Vector3 euler) {
    return BeginFromCurrent<TweenRotation>(go, duration, euler);
}
