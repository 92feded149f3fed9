/*
 * Springs an object to a target in local or world space and switches itself off on arrival. Begin
 * resets threshold_, the next Update derives it from the distance still to go, and later frames
 * measure arrival against it. With updateScrollView set, the scrollbars follow on every step.
 */
#include "uikit/SpringPosition.h"

#include "engine/Clock.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIMath.h"
#include "uikit/UIScrollView.h"

using namespace engine;

CORV_TYPE(SpringPosition, Behaviour, Field("target", &SpringPosition::target),
          Field("strength", &SpringPosition::strength), Field("worldSpace", &SpringPosition::worldSpace),
          Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale),
          Field("updateScrollView", &SpringPosition::updateScrollView));

SpringPosition* SpringPosition::current = nullptr;

Ref<SpringPosition> SpringPosition::Begin(Ref<GameObject> go, Vector3 pos, float strength) {
    if (!go) return {};
    auto sp = go->GetOrAddComponent<SpringPosition>();
    sp->target = pos;
    sp->strength = strength;
    sp->onFinished = nullptr;
    // Zero means not measured yet; a new target needs a threshold from its own distance.
    sp->threshold_ = 0;
    if (!sp->enabled()) sp->SetEnabled(true);
    return sp;
}

void SpringPosition::Start() {}

void SpringPosition::Update() {
    float dt = ignoreTimeScale ? Time().unscaledDeltaTime() : Time().deltaTime();
    Transform& t = owner()->transformRef();
    Vector3 now = worldSpace ? t.position() : t.localPosition();
    // The factor applies to the squared distance: from 100 units away the threshold is 10, so the
    // last 3.2 units or so are jumped.
    if (threshold_ == 0) threshold_ = (target - now).sqrMagnitude() * 0.001f;
    Vector3 next = UIMath::SpringLerp(now, target, strength, dt);
    bool done = threshold_ >= (target - next).sqrMagnitude();
    if (done) next = target;
    if (worldSpace)
        t.SetPosition(next);
    else
        t.SetLocalPosition(next);
    if (updateScrollView)
        if (auto sv = owner()->GetComponentInParent<UIScrollView>()) sv->UpdateScrollbars(true);
    if (done) {
        // Disabled before the callback, so a Begin made inside it can enable the component again.
        SetEnabled(false);
        current = this;
        if (onFinished) {
            // Begin clears onFinished, so the running function has to be a copy.
            auto cb = onFinished;
            cb();
        }
        current = nullptr;
    }
}
