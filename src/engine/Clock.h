#pragma once
// Game time. The engine loop owns one Clock and calls BeginFrame once per frame; everyone
// else reads it through engine::Time(). Tests install a VirtualClock and advance it by hand.
#include <cstdint>
#include <memory>

namespace engine {

class Clock {
public:
    virtual ~Clock() = default;

    // Seconds of real time since start-up, from the clock's source.
    virtual double RealNow() const = 0;
    // Wall clock: milliseconds since 1970-01-01 UTC.
    virtual int64_t WallUtcMillis() const = 0;

    // Local time zone as an offset from UTC in seconds (settable so tests can pin it).
    int TimeZoneOffsetSeconds() const { return tzOffsetSeconds_; }
    void SetTimeZoneOffsetSeconds(int s) { tzOffsetSeconds_ = s; }
    // Milliseconds since 1970-01-01 in local time (UTC millis + offset).
    int64_t WallLocalMillis() const { return WallUtcMillis() + int64_t(tzOffsetSeconds_) * 1000; }

    // Per-frame values (fixed for the whole frame).
    float time() const { return float(time_); }
    double timeAsDouble() const { return time_; }
    float unscaledTime() const { return float(unscaledTime_); }
    // Inside a fixed step this is the fixed step length.
    float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float realtimeSinceStartup() const { return float(RealNow()); }
    int frameCount() const { return frameCount_; }

    float timeScale() const { return timeScale_; }
    void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    float fixedDeltaTime() const { return fixedDeltaTime_; }
    void SetFixedDeltaTime(float s) { fixedDeltaTime_ = s; }
    // Scaled time consumed by fixed steps so far.
    double fixedTime() const { return fixedTime_; }

    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }

    // Starts a frame: the unscaled frame length is the real time since the previous frame,
    // capped at maximumDeltaTime.
    void BeginFrame();
    // Number of fixed steps due this frame (at most maximumDeltaTime of them); each step
    // advances fixedTime by fixedDeltaTime.
    int TakeFixedSteps();

    // Set by the runtime around each fixed step.
    void SetInFixedStep(bool on) { inFixedStep_ = on; }
    bool inFixedStep() const { return inFixedStep_; }

    float maximumDeltaTime() const { return maxDelta_; }
    void SetMaximumDeltaTime(float s) { maxDelta_ = s; }

protected:
    double lastReal_ = 0;
    bool started_ = false;

private:
    double time_ = 0;
    double unscaledTime_ = 0;
    double fixedTime_ = 0;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    float timeScale_ = 1;
    float fixedDeltaTime_ = 0.02f;
    float maxDelta_ = 1.0f / 3.0f;
    int frameCount_ = 0;
    int targetFrameRate_ = 30;
    int tzOffsetSeconds_ = 0;
    bool inFixedStep_ = false;
};

// Steady clock and the system wall clock; the time zone comes from the system at creation.
class RealClock : public Clock {
public:
    RealClock();
    double RealNow() const override;
    int64_t WallUtcMillis() const override;

private:
    int64_t startNs_;
};

// A clock that moves only when told to. Real time and the wall clock advance together; the
// first frame's length is the real time advanced since the clock was made.
class VirtualClock : public Clock {
public:
    static constexpr int64_t kDefaultWallStartMs = 1767225600000LL;  // 2026-01-01 00:00 UTC

    explicit VirtualClock(int64_t wallUtcMillisAtStart = kDefaultWallStartMs);
    double RealNow() const override { return real_; }
    int64_t WallUtcMillis() const override { return wallStart_ + int64_t(real_ * 1000.0 + 0.5); }

    void AdvanceReal(double seconds) { real_ += seconds; }
    void SetWallUtcMillis(int64_t ms) { wallStart_ = ms - int64_t(real_ * 1000.0 + 0.5); }

private:
    double real_ = 0;
    int64_t wallStart_;
};

// The process clock. Never null: a RealClock until another is installed.
Clock& Time();
// Installs a clock; returns the previous one (so tests can restore it).
std::shared_ptr<Clock> SetClock(std::shared_ptr<Clock> clock);

}  // namespace engine
