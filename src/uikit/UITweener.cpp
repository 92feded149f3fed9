/*
 * Advances a progress factor between 0 and 1 over time and hands the eased value to OnUpdate.
 * Update moves the factor, applies the loop style and passes the result to Sample, which clamps it
 * and runs it through Shape. The direction lives in reverse_ and gives amountPerDelta its sign.
 * Clearing started_ makes the next Update restart the clock and the delay without moving the
 * factor.
 */
#include "uikit/UITweener.h"

#include <cmath>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(UITweener, Behaviour, Field("method", &UITweener::method), Field("style", &UITweener::style),
          Field("useCurve", &UITweener::useCurve), Field("animationCurve", &UITweener::animationCurve),
          Field("ignoreTimeScale", &UITweener::ignoreTimeScale),
          Field("delay", &UITweener::delay), Field("duration", &UITweener::duration),
          Field("steeperCurves", &UITweener::steeperCurves), Field("tweenGroup", &UITweener::tweenGroup),
          Field("onFinished", &UITweener::onFinished));

UITweener* UITweener::current = nullptr;

namespace {
float Now(bool unscaled) { return unscaled ? Time().unscaledTime() : Time().time(); }

float BounceLogic(float v) {
    if (v < 0.363636f) return 7.5685f * v * v;
    if (v < 0.727272f) {
        v -= 0.545454f;
        return 7.5625f * v * v + 0.75f;
    }
    if (v < 0.909090f) {
        v -= 0.818181f;
        return 7.5625f * v * v + 0.9375f;
    }
    v -= 0.9545454f;
    return 7.5625f * v * v + 0.984375f;
}
}  // namespace

float UITweener::amountPerDelta() const {
    // Progress per second: a duration of 0.5 gives 2, so a frame of 0.1 s adds 0.2. The 1000
    // avoids dividing by zero.
    float a = duration > 0 ? 1.0f / duration : 1000.0f;
    return reverse_ ? -a : a;
}

void UITweener::BeginSetup(float dur, float del) {
    duration = dur;
    delay = del;
    factor_ = 0;
    reverse_ = false;
    style = Style::Once;
    animationCurve = AnimationCurve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    // Handlers from an earlier use are dropped, so new ones must be added after this call.
    onFinished.clear();
    started_ = false;
    if (dur <= 0) {
        Sample(1, true);
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
}

float UITweener::Shape(float val) const {
    constexpr float kPi2 = Mathf::PI * 2;
    switch (method) {
        case Method::EaseIn:
            val = 1 - std::sin(kPi2 * 0.25f * (1 - val));
            if (steeperCurves) val *= val;
            break;
        case Method::EaseOut:
            val = std::sin(kPi2 * 0.25f * val);
            if (steeperCurves) {
                val = 1 - val;
                val = 1 - val * val;
            }
            break;
        case Method::EaseInOut:
            // An input of 0.25 gives about 0.09 here; steeperCurves then squares the distance from
            // the nearer end and lowers that to about 0.017.
            val = val - std::sin(val * kPi2) / kPi2;
            if (steeperCurves) {
                val = val * 2 - 1;
                float sign = Mathf::Sign(val);
                val = 1 - std::fabs(val);
                val = 1 - val * val;
                val = sign * val * 0.5f + 0.5f;
            }
            break;
        case Method::BounceIn: val = 1 - BounceLogic(1 - val); break;
        case Method::BounceOut: val = BounceLogic(val); break;
        case Method::Spring:
            // Passes 1 on the way: 0.5 yields about 1.05. Sample clamps only the input, so
            // OnUpdate has to cope with such values.
            val = (std::sin(val * Mathf::PI * (0.2f + 2.5f * val * val * val)) * std::pow(1 - val, 2.2f) + val) *
                  (1 + 1.2f * (1 - val));
            break;
        default: break;
    }
    return useCurve ? animationCurve.Evaluate(val) : val;
}

void UITweener::Play(bool forward) {
    reverse_ = !forward;
    SetEnabled(true);
    // The factor is kept, so a tween reversed halfway runs back from there. The Update below only
    // restarts the clock, which makes the delay count from this call.
    started_ = false;
    Update();
}

void UITweener::Toggle() {
    // At factor 0 the tween goes forward whatever its direction was. Since started_ is left alone,
    // a clock already running gets no new delay.
    if (factor_ > 0) reverse_ = !reverse_;
    else reverse_ = false;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    started_ = false;
    // The beginning depends on the direction: a reversed tween starts from 1.
    factor_ = reverse_ ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float f, bool isFinished) {
    f = Mathf::Clamp01(f);
    OnUpdate(Shape(f), isFinished);
}

void UITweener::Finish() {
    // Jumps to the end of the current direction; onFinished is not executed here.
    factor_ = reverse_ ? 0.0f : 1.0f;
    Sample(factor_, true);
    SetEnabled(false);
}

void UITweener::Start() {}

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time().unscaledDeltaTime() : Time().deltaTime();
    float now = Now(ignoreTimeScale);
    if (!started_) {
        // The first update only starts the clock (and the delay).
        started_ = true;
        startTime_ = now + delay;
        return;
    }
    if (now < startTime_) return;
    factor_ += amountPerDelta() * dt;
    if (style == Style::Loop) {
        // Carrying the overshoot into the next round keeps the timing even: 1.2 wraps to 0.2, and
        // in reverse -0.2 becomes 0.8.
        if (factor_ > 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ += 1 + std::floor(-factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // Reflects at the end instead of wrapping: 1.3 becomes 0.7 and the direction turns.
            factor_ = 1 - (factor_ - std::floor(factor_));
            reverse_ = true;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            reverse_ = false;
        }
    }
    if (style == Style::Once && (duration == 0 || factor_ > 1 || factor_ < 0)) {
        factor_ = Mathf::Clamp01(factor_);
        Sample(factor_, true);
        // Disabled before the handlers run, so that a handler calling Play leaves the tween
        // enabled.
        SetEnabled(false);
        UITweener* prev = current;
        current = this;
        EventDelegate::Execute(onFinished);
        current = prev;
        return;
    }
    Sample(factor_, false);
}
