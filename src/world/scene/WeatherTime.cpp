/*
 * Keeps a position that climbs to the day's top, falls to the night's bottom and turns round at
 * each end. UpdateTime moves it and tells the listeners when the derived state changes;
 * SetStartTime places it from a time value. The ratio methods only read position, direction and
 * limits, so they can be called in any order between updates.
 */
#include "world/scene/WeatherTime.h"
#include "hotfix/Hook.h"

#include <algorithm>
#include <cmath>

// The band's half-width is half of c plus a tenth of the top. With c = 60 and w = n = 600, the top
// is 630, the bottom -630 and the half-width 30 + 63 = 93. The clock starts just below the top.
WeatherTime::WeatherTime(float c, float w, float n) {
    const float h = c * 0.5f;
    whightTime = h + w;
    nightTime = -(n + h);
    changeTime = h + whightTime / 10.0f;
    nowTime = whightTime - 0.01f;
    isAddTime = true;
    speend = 1;
}

void WeatherTime::UpdateTime(float dt) {
    CORV_HOTFIX_HOOK(void, "__WeatherTime__UpdateTime_Single_Void__Delegate", this, dt);
    if (nowTime >= whightTime) {
        nowTime = whightTime;
        isAddTime = false;
    }
    if (nowTime <= nightTime) {
        nowTime = nightTime;
        isAddTime = true;
    }
    // The limits are tested before the step, so a step may overshoot; the next call pulls it back
    // and turns.
    nowTime += (isAddTime ? 1.0f : -1.0f) * speend * dt;
    const WeatherEnum s = WeatherState();
    if (s != nowState) {
        nowState = s;
        FireChangeState();
    }
}

void WeatherTime::SetStartTime(double time) {
    CORV_HOTFIX_HOOK(void, "__WeatherTime__SetStartTime_Double_Void__Delegate", this, time);
    const double W = whightTime;
    // With limits 630 and -630 the cycle is 2520: 1000 gives 260 falling, 2000 gives -520 rising.
    const double a = std::fmod(time, 2.0 * (whightTime - nightTime));
    if (a < W) {
        nowTime = float(a);
        isAddTime = true;
    } else if ((W < a && a < 2 * W) || (2 * W < a && a < 3 * W)) {
        nowTime = float(2 * W - a);
        isAddTime = false;
    } else if (3 * W < a && a < 4 * W) {
        nowTime = float(a - 4 * W);
        isAddTime = true;
    }
    // A zero step leaves the position but reports a changed state.
    UpdateTime(0);
}

WeatherEnum WeatherTime::WeatherState() const {
    CORV_HOTFIX_HOOK(WeatherEnum, "__WeatherTime__WeatherState_Object__Delegate", this);
    if (nowTime > changeTime) return WeatherEnum::White;
    if (nowTime < -changeTime) return WeatherEnum::Night;
    return isAddTime ? WeatherEnum::BecomeWhite : WeatherEnum::BecomeNight;
}

float WeatherTime::ColorRatio() const {
    CORV_HOTFIX_HOOK(float, "__WeatherTime__ColorRatio_Single__Delegate", this);
    return (std::clamp(nowTime / changeTime, -1.0f, 1.0f) + 1.0f) * 0.5f;
}

float WeatherTime::BlendRatio() const {
    CORV_HOTFIX_HOOK(float, "__WeatherTime__BlendRatio_Single__Delegate", this);
    return std::clamp(nowTime / changeTime, 0.0f, 1.0f);
}

float WeatherTime::TimeRatio() const {
    // Runs through a full cycle: 0.25 at the top, 0.5 at the falling zero, 0.75 at the bottom.
    CORV_HOTFIX_HOOK(float, "__WeatherTime__TimeRatio_Single__Delegate", this);
    const float W = whightTime;
    if (nowTime > 0) return isAddTime ? nowTime / (4 * W) : (W - nowTime) / (4 * W) + 0.25f;
    return isAddTime ? (nowTime + W) / (4 * W) + 0.75f : nowTime / (-4 * W) + 0.5f;
}

float WeatherTime::PosRatio() const {
    CORV_HOTFIX_HOOK(float, "__WeatherTime__PosRatio_Single__Delegate", this);
    return std::fabs(nowTime / whightTime);
}

float WeatherTime::OffsetVariable() const {
    CORV_HOTFIX_HOOK(float, "__WeatherTime__OffsetVariable_Single__Delegate", this);
    if (!(nowTime > nightTime / 3.0f && nowTime < whightTime / 3.0f)) return 0.0f;
    return isAddTime ? 1.0f : -1.0f;
}

float WeatherTime::HalfChangeRatio() const {
    CORV_HOTFIX_HOOK(float, "__WeatherTime__HalfChangeRatio_Single__Delegate", this);
    const float x = std::fabs(nowTime / changeTime);
    if (x < 1.0f) return 0.4f * x;
    if (x < 2.0f) return 0.4f * (2.0f - x);
    return 0.0f;
}

void WeatherTime::FireChangeState() {
    CORV_HOTFIX_HOOK(void, "__WeatherTime__FireChangeState_Void__Delegate", this);
    for (auto& f : DayAndNightSysemState)
        if (f) f(nowState);
}
