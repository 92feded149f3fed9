#pragma once
// Time-scale curves. The global channel writes the engine's time scale for a short while (a
// skill's impact, a boss's death, a fishing catch); the skill channel leaves the engine alone
// and broadcasts a speed factor that the main player's animation and skill effects apply.
#include <cstdint>
#include <memory>

#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

struct TimeScaleCurve;

// One channel: idle, waiting for its start timer, or running a curve.
class ScaleCurveInstanceBase {
public:
    virtual ~ScaleCurveInstanceBase();
    virtual void UpdateTimeScale(float value) = 0;
    virtual void Reset() = 0;

    // Writes the running curve's value each frame.
    void Update();
    // Starts the curve after its delay (real milliseconds, whole), replacing a pending start.
    void DelayStartTimeCurve(const TimeScaleCurve* curve);
    void StartTimeScaleCurve(const TimeScaleCurve* curve);
    // Drops the pending start and the running curve and resets, whether or not one ran.
    void StopTimeScaleCur();
    void EnableTimeScale(bool value);
    void Clear() {
        CORV_HOTFIX_HOOK(void, "__ScaleCurveInstanceBase__Clear_Void__Delegate", this);
        StopTimeScaleCur();
    }

    bool CanTimeScale = true;
    float CurrentTimeScale = 1;
    bool isCurScale = false;
    engine::RoutineHandle timescaleIEnum;
    uint32_t delayTimer = 0;

private:
    static engine::Routine CurveRoutine(ScaleCurveInstanceBase* self, std::weak_ptr<int> life,
                                        std::shared_ptr<const TimeScaleCurve> curve);
    void StopRoutine();
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

class TimeScaleCurveInstance : public ScaleCurveInstanceBase {
public:
    void UpdateTimeScale(float value) override;
    void Reset() override;
};

class SkillScaleCurveInstance : public ScaleCurveInstanceBase {
public:
    void UpdateTimeScale(float value) override;
    void Reset() override;

private:
    void Broadcast(float value);
};

class TimeScaleController {
public:
    TimeScaleController();
    ~TimeScaleController();

    void DelayStartTimeCurve(const TimeScaleCurve* curve);
    void StopTimeScaleCur();
    void StopSimulateTimeScaleCur();
    void EnableTimeScale(bool value);
    // Each frame, from the game manager: the global channel, then the skill channel.
    void Update();
    // Stops both channels and drops them.
    void Clear();

    bool active() const {
        CORV_HOTFIX_HOOK(bool, "__TimeScaleController__active_Boolean__Delegate", this);
        return timescaleInstance && timescaleInstance->isCurScale;
    }

    std::unique_ptr<TimeScaleCurveInstance> timescaleInstance;
    std::unique_ptr<SkillScaleCurveInstance> skillScaleInstance;
};
