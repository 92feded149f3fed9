#pragma once
// Base of the tweens: a factor running 0 -> 1 over `duration` seconds after `delay`
// (unscaled time when ignoreTimeScale), shaped by `method` or the curve, once, looping or
// ping-ponging; played forward or in reverse. When a Once tween ends it disables itself and
// runs its onFinished callbacks with UITweener::current set.
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "uikit/EventDelegate.h"

class UITweener : public engine::Behaviour {
public:
    // Spring overshoots the end and settles back onto it (a box that springs open).
    enum class Method { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3, BounceIn = 4, BounceOut = 5, Spring = 6 };
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    static UITweener* current;

    Method method = Method::Linear;
    Style style = Style::Once;
    engine::AnimationCurve animationCurve = engine::AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    bool useCurve = false;
    bool ignoreTimeScale = true;
    float delay = 0;
    float duration = 1;
    bool steeperCurves = false;
    int tweenGroup = 0;
    std::vector<EventDelegate> onFinished;

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f) { factor_ = engine::Mathf::Clamp01(f); }
    Direction direction() const { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
    float amountPerDelta() const;

    // Starts playing towards the end (forward) or the start.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    // Back to the start of the current direction, without sampling.
    void ResetToBeginning();
    // Applies factor f (shaped) now.
    void Sample(float f, bool isFinished);
    // Runs the tween to its end at once.
    void Finish();

    void SetOnFinished(EventDelegate d) { EventDelegate::Set(onFinished, std::move(d)); }
    void AddOnFinished(EventDelegate d) { EventDelegate::Add(onFinished, std::move(d)); }
    void RemoveOnFinished(const EventDelegate& d) { EventDelegate::Remove(onFinished, d); }

    // Begins a tween of type T on go (reusing one of that type), reset to play forward.
    template <class T>
    static engine::Ref<T> Begin(engine::Ref<engine::GameObject> go, float duration, float delay = 0) {
        if (!go) return {};
        auto t = go->GetOrAddComponent<T>();
        t->BeginSetup(duration, delay);
        return t;
    }

    // Begins a tween of type T from the object's current value to `to` (T has from, to and
    // value()); a duration of 0 applies the end at once.
    template <class T, class V>
    static engine::Ref<T> BeginFromCurrent(engine::Ref<engine::GameObject> go, float duration, V to, float delay = 0) {
        auto t = Begin<T>(go, 1.0f, delay);
        if (!t) return t;
        t->from = t->value();
        t->to = to;
        t->duration = duration;
        if (duration <= 0) {
            t->Sample(1, true);
            t->SetEnabled(false);
        }
        return t;
    }

    // The tween's from and to values as the current value (what tests and panels set).
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void Start() override;
    void Update() override;

protected:
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    // Resets this tween to play forward, as Begin does for the one it picks.
    void Restart(float duration, float delay) { BeginSetup(duration, delay); }

private:
    void BeginSetup(float duration, float delay);
    float Shape(float f) const;
    float factor_ = 0;
    float startTime_ = 0;
    bool started_ = false;
    bool reverse_ = false;
};
