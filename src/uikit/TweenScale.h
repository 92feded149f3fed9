#pragma once
// Tweens the local scale of its object.
#include "engine/math/Vector3.h"
#include "uikit/UITweener.h"

class TweenScale : public UITweener {
public:
    engine::Vector3 from = engine::Vector3::one();
    engine::Vector3 to = engine::Vector3::one();
    // Repositions the table above after each step.
    bool updateTable = false;
    engine::Vector3 value() const;
    void SetValue(engine::Vector3 v);
    static engine::Ref<TweenScale> Begin(engine::Ref<engine::GameObject> go, float duration, engine::Vector3 scale);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};
