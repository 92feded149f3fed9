/*
 * Declares a tween between two positions, both held in the space that worldSpace selects.
 */
#pragma once
// Tweens the local (or world) position of its object.
#include "engine/math/Vector3.h"
#include "uikit/UITweener.h"

class TweenPosition : public UITweener {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    bool worldSpace = false;
    engine::Vector3 value() const;
    void SetValue(engine::Vector3 v);
    static engine::Ref<TweenPosition> Begin(engine::Ref<engine::GameObject> go, float duration, engine::Vector3 pos,
                                            bool worldSpace = false);
    // Read through value(), so the start is local or world according to worldSpace at the time of
    // the call.
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};
