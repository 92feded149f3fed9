/*
 * Declares tweens of one common shape: two public ends, a value and SetValue pair for the animated
 * property, and a static Begin that starts from the present value. The SetStart and SetEnd
 * overrides copy the present value into one end. OnUpdate receives the fraction and applies the
 * blend of the two ends.
 */
#pragma once
// The tween kinds: position, scale, rotation, alpha and colour.
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "uikit/UITweener.h"

// Both ends are in the space worldSpace selects, so changing the flag alone gives the stored
// numbers another meaning.
class TweenPosition : public UITweener {
public:
    engine::Vector3 from;
    engine::Vector3 to;
    bool worldSpace = false;
    engine::Vector3 value() const;
    void SetValue(engine::Vector3 v);
    // Sets the tween's worldSpace on each call, so leaving the argument out puts a reused tween
    // back to local space.
    static engine::Ref<TweenPosition> Begin(engine::Ref<engine::GameObject> go, float duration, engine::Vector3 pos,
                                            bool worldSpace = false);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

class TweenScale : public UITweener {
public:
    // Both ends default to one, so a tween with untouched ends holds the object at its normal
    // scale.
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

class TweenRotation : public UITweener {
public:
    engine::Vector3 from;  // Euler angles
    engine::Vector3 to;
    // When false, the three angles are blended separately and may differ by more than a full turn.
    bool quaternionLerp = false;
    engine::Vector3 value() const;
    void SetValue(engine::Vector3 euler);
    static engine::Ref<TweenRotation> Begin(engine::Ref<engine::GameObject> go, float duration, engine::Vector3 euler);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

// Alpha of the rectangle on the object (widget or panel).
class TweenAlpha : public UITweener {
public:
    float from = 1;
    float to = 1;
    // Gives 1 when the object has no rectangle.
    float value() const;
    void SetValue(float a);
    // A duration of zero or less applies alpha before returning and leaves the tween disabled.
    static engine::Ref<TweenAlpha> Begin(engine::Ref<engine::GameObject> go, float duration, float alpha,
                                         float delay = 0);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};

// Colour of the widget on the object.
class TweenColor : public UITweener {
public:
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();
    // Gives white when the object has no widget.
    engine::Color value() const;
    void SetValue(engine::Color c);
    static engine::Ref<TweenColor> Begin(engine::Ref<engine::GameObject> go, float duration, engine::Color color);
    // Overwrites from only; to and the running time are left as they are.
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void OnUpdate(float f, bool isFinished) override;
};
