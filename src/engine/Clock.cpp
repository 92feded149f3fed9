/*
 * Turns readings of a real-time source into the frame and fixed-step times that the game reads
 * through engine::Time(). BeginFrame measures and caps a frame and adds it to the totals;
 * TakeFixedSteps then moves fixed time up to the scaled total, so it belongs after BeginFrame.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace engine {

void Clock::BeginFrame() {
    double now = RealNow();
    double dt = started_ ? now - lastReal_ : 0.0;
    started_ = true;
    lastReal_ = now;
    if (dt < 0) dt = 0;
    dt = std::min<double>(dt, maxDelta_);
    unscaledDeltaTime_ = float(dt);
    deltaTime_ = float(dt * timeScale_);
    unscaledTime_ += dt;
    time_ += dt * timeScale_;
    ++frameCount_;
}

int Clock::TakeFixedSteps() {
    // A step length of zero would never advance fixedTime_, and the loop below would not end.
    if (timeScale_ <= 0 || fixedDeltaTime_ <= 0) return 0;
    int steps = 0;
    // Small epsilon so that 0.02 s frames give exactly one step despite rounding.
    while (fixedTime_ + fixedDeltaTime_ <= time_ + 1e-7) {
        // Time short of a full step carries over: at 0.05 s with 0.02 s steps, two steps run and
        // 0.01 s waits for a later frame.
        fixedTime_ += fixedDeltaTime_;
        ++steps;
    }
    return steps;
}

RealClock::RealClock() {
    startNs_ = std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
                   .count();
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    SetTimeZoneOffsetSeconds(int(local.tm_gmtoff));
}

double RealClock::RealNow() const {
    int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count();
    return double(now - startNs_) * 1e-9;
}

int64_t RealClock::WallUtcMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

VirtualClock::VirtualClock(int64_t wallUtcMillisAtStart) : wallStart_(wallUtcMillisAtStart) {
    // Makes the first BeginFrame measure from zero instead of reporting an empty frame.
    started_ = true;
    lastReal_ = 0;
}

namespace {
std::shared_ptr<Clock>& Slot() {
    static std::shared_ptr<Clock> clock = std::make_shared<RealClock>();
    return clock;
}
}  // namespace

Clock& Time() { return *Slot(); }

std::shared_ptr<Clock> SetClock(std::shared_ptr<Clock> clock) {
    // Keeps the old clock alive for the caller. Once its last owner drops it, references obtained
    // earlier from Time() dangle.
    auto prev = Slot();
    Slot() = clock ? std::move(clock) : std::make_shared<RealClock>();
    return prev;
}

}  // namespace engine
