#pragma once
// Tweens the local rotation of its object (Euler angles, or a quaternion slerp).
#include "engine/math/Vector3.h"
#include "uikit/UITweener.h"

class TweenRotation : public UITweener {
public:
    engine::Vector3 from;  // Euler angles
    engine::Vector3 to;
    bool quaternionLerp = false;
    engine::Vector3 value() const;
    void SetValue(engine::Vector3 euler);
    static engine::Ref<TweenRotation> Begin(engine::Ref<engine::GameObject> go, float duration, engine::Vector3 euler);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};
