/*
 * Declares a tween between two colours, with hooks that copy the widget's present colour into
 * either end.
 */
#pragma once
// Tweens the colour of the widget on its object.
#include "engine/math/Color.h"
#include "uikit/UITweener.h"

class TweenColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    engine::Color value() const;
    void SetValue(engine::Color c);
    static engine::Ref<TweenColor> Begin(engine::Ref<engine::GameObject> go, float duration, engine::Color color);
    // Without a widget value() gives white, so from becomes white too.
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};
