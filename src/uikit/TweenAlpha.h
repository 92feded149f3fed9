#pragma once
// Tweens the alpha of the rectangle on its object (widget or panel).
#include "uikit/UITweener.h"

class TweenAlpha : public UITweener {
public:
    float from = 1;
    float to = 1;
    float value() const;
    void SetValue(float a);
    static engine::Ref<TweenAlpha> Begin(engine::Ref<engine::GameObject> go, float duration, float alpha,
                                         float delay = 0);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};
