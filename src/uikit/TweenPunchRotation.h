#pragma once
// A jolt of `punch` degrees (Euler) that wobbles back to the rotation the object had when the
// tween began, over `duration`, once. A restart while running keeps the original rest pose, so
// repeated jolts never drift.
#include "engine/math/Vector3.h"
#include "uikit/UITweener.h"

class TweenPunchRotation : public UITweener {
public:
    // The number of swings over the duration.
    static constexpr int kSwings = 5;

    engine::Vector3 punch;
    engine::Vector3 rest;
    static engine::Ref<TweenPunchRotation> Begin(engine::Ref<engine::GameObject> go, engine::Vector3 punch, float duration);

protected:
    void OnUpdate(float f, bool isFinished) override;
};
