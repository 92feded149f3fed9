/*
 * Plays speed curves on two independent channels, one writing the engine's time scale and one
 * broadcasting a factor to skill effects. The controller picks the channel from the curve's
 * SimulateSkill flag; the channel waits out the delay on a timer, then starts a coroutine. The
 * coroutine only samples the curve into CurrentTimeScale, and the channel's Update sends that
 * value out each frame while isCurScale is set. At the end, or on a stop, the channel goes back to
 * 1.
 */
#include "world/effects/TimeScaleController.h"

#include "common/FrameTimerHeap.h"
#include "common/GameEvents.h"
#include "config/DataBase.h"
#include "engine/Clock.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"

using Tavik::Util::FrameTimerHeap;

ScaleCurveInstanceBase::~ScaleCurveInstanceBase() {
    // Dropping the token first makes a pending timer callback or a suspended curve routine see
    // that its owner is gone. Reset cannot be called here, since the derived part is already
    // destroyed; a channel that should return to 1 needs StopTimeScaleCur or Clear beforehand.
    life_.reset();
    if (delayTimer) FrameTimerHeap::DelTimer(delayTimer);
}

void ScaleCurveInstanceBase::Update() {
    CORV_HOTFIX_HOOK(void, "__ScaleCurveInstanceBase__Update_Void__Delegate", this);
    if (isCurScale) UpdateTimeScale(CurrentTimeScale);
}

void ScaleCurveInstanceBase::DelayStartTimeCurve(const TimeScaleCurve* curve) {
    CORV_HOTFIX_HOOK(void, "__ScaleCurveInstanceBase__DelayStartTimeCurve_Object_Void__Delegate", this, curve);
    // A pending start is dropped even when the new curve is null; a curve already running goes on
    // until another one starts.
    if (delayTimer) {
        FrameTimerHeap::DelTimer(delayTimer);
        delayTimer = 0;
    }
    if (!curve) return;
    const auto delayMs = curve->delay > 0 ? uint32_t(curve->delay) : 0u;
    if (delayMs == 0) {
        StartTimeScaleCurve(curve);
        return;
    }
    // The timer may outlive the catalogue entry's caller: it keeps its own copy.
    auto copy = std::make_shared<const TimeScaleCurve>(*curve);
    std::weak_ptr<int> life = life_;
    delayTimer = FrameTimerHeap::AddTimer(delayMs, 0, [this, life, copy] {
        if (life.expired()) return;
        // The timer has fired, so its id is forgotten before the start; a later stop then has no
        // spent id to delete.
        delayTimer = 0;
        StartTimeScaleCurve(copy.get());
    });
}

void ScaleCurveInstanceBase::StartTimeScaleCurve(const TimeScaleCurve* curve) {
    CORV_HOTFIX_HOOK(void, "__ScaleCurveInstanceBase__StartTimeScaleCurve_Object_Void__Delegate", this, curve);
    // CanTimeScale is tested at the start, not when the delay is set, so a curve scheduled while
    // disabled still plays if the channel is enabled by then.
    if (!curve || !CanTimeScale) return;
    // The new curve takes over from the current value: no reset in between.
    StopRoutine();
    // Raised before the routine starts, because the routine is what lowers it at its end.
    isCurScale = true;
    // The routine outlasts this call, so it gets its own copy of the curve.
    timescaleIEnum = engine::SharedRoutineRunner().StartCoroutine(
        CurveRoutine(this, life_, std::make_shared<const TimeScaleCurve>(*curve)));
}

engine::Routine ScaleCurveInstanceBase::CurveRoutine(ScaleCurveInstanceBase* self, std::weak_ptr<int> life,
                                                     std::shared_ptr<const TimeScaleCurve> curve) {
    float elapsed = 0;
    while (elapsed < curve->totalTm) {
        // This is scaled time, so the global channel stretches its own curve: held at 0.5, a
        // totalTm of 1 lasts about 2 real seconds.
        elapsed += engine::Time().deltaTime();
        // The last step can overshoot: 0.52 of 0.5 s gives 1.04, cut to 1. A totalTm of zero never
        // enters the loop, so there is no division by it.
        const float progress = std::min(elapsed / curve->totalTm, 1.0f);
        self->CurrentTimeScale = curve->tAnimCurve.Evaluate(progress);
        // Waiting after each sample, the last one included, lets Update send the curve's end value
        // before the reset.
        co_await engine::NextFrame{};
        // self may have been destroyed during the wait, so the token is checked before self is
        // touched again.
        if (life.expired()) co_return;
    }
    self->isCurScale = false;
    self->timescaleIEnum = {};
    self->Reset();
}

void ScaleCurveInstanceBase::StopRoutine() {
    CORV_HOTFIX_HOOK(void, "__ScaleCurveInstanceBase__StopRoutine_Void__Delegate", this);
    // CurrentTimeScale and isCurScale are left alone, which lets a new curve take over without a
    // jump to 1.
    if (timescaleIEnum) engine::SharedRoutineRunner().StopCoroutine(timescaleIEnum);
    timescaleIEnum = {};
}

void ScaleCurveInstanceBase::StopTimeScaleCur() {
    CORV_HOTFIX_HOOK(void, "__ScaleCurveInstanceBase__StopTimeScaleCur_Void__Delegate", this);
    if (delayTimer) {
        FrameTimerHeap::DelTimer(delayTimer);
        delayTimer = 0;
    }
    StopRoutine();
    // Lowered so that Update does not write the old curve value over the reset.
    isCurScale = false;
    Reset();
}

void ScaleCurveInstanceBase::EnableTimeScale(bool value) {
    CORV_HOTFIX_HOOK(void, "__ScaleCurveInstanceBase__EnableTimeScale_Boolean_Void__Delegate", this, value);
    CanTimeScale = value;
    // Enabling again only allows new starts; a curve dropped here does not resume.
    if (!value) StopTimeScaleCur();
}

void TimeScaleCurveInstance::UpdateTimeScale(float value) {
    CORV_HOTFIX_HOOK(void, "__TimeScaleCurveInstance__UpdateTimeScale_Single_Void__Delegate", this, value);
    engine::Time().SetTimeScale(value);
}

void TimeScaleCurveInstance::Reset() {
    CORV_HOTFIX_HOOK(void, "__TimeScaleCurveInstance__Reset_Void__Delegate", this);
    CurrentTimeScale = 1;
    // Written directly, because Update sends nothing once isCurScale is down.
    engine::Time().SetTimeScale(1);
}

void SkillScaleCurveInstance::Broadcast(float value) {
    CORV_HOTFIX_HOOK(void, "__SkillScaleCurveInstance__Broadcast_Single_Void__Delegate", this, value);
    GameEvents::TriggerCheckEvent<float>(eGameEventTypes::SimulateUpdateSkillTimeScale, value);
    GameEvents::TriggerCheckEvent<float>(eGameEventTypes::SimulateUpdateSkillPreviewTimeScale, value);
}

void SkillScaleCurveInstance::UpdateTimeScale(float arg0) {
    CORV_HOTFIX_HOOK(void, "__SkillScaleCurveInstance__UpdateTimeScale_Single_Void__Delegate", this, arg0);
    Broadcast(CurrentTimeScale);
}

void SkillScaleCurveInstance::Reset() {
    CORV_HOTFIX_HOOK(void, "__SkillScaleCurveInstance__Reset_Void__Delegate", this);
    CurrentTimeScale = 1;
    Broadcast(1);
}

TimeScaleController::TimeScaleController()
    : timescaleInstance(std::make_unique<TimeScaleCurveInstance>()),
      skillScaleInstance(std::make_unique<SkillScaleCurveInstance>()) {}

TimeScaleController::~TimeScaleController() = default;

void TimeScaleController::DelayStartTimeCurve(const TimeScaleCurve* curve) {
    CORV_HOTFIX_HOOK(void, "__TimeScaleController__DelayStartTimeCurve_TimeScaleCurve_Void__Delegate", this, curve);
    if (!curve) return;
    if (curve->SimulateSkill) {
        if (skillScaleInstance) skillScaleInstance->DelayStartTimeCurve(curve);
    } else if (timescaleInstance) {
        timescaleInstance->DelayStartTimeCurve(curve);
    }
}

void TimeScaleController::StopTimeScaleCur() {
    CORV_HOTFIX_HOOK(void, "__TimeScaleController__StopTimeScaleCur_Void__Delegate", this);
    if (timescaleInstance) timescaleInstance->StopTimeScaleCur();
}

void TimeScaleController::StopSimulateTimeScaleCur() {
    CORV_HOTFIX_HOOK(void, "__TimeScaleController__StopSimulateTimeScaleCur_Void__Delegate", this);
    if (skillScaleInstance) skillScaleInstance->StopTimeScaleCur();
}

void TimeScaleController::EnableTimeScale(bool value) {
    CORV_HOTFIX_HOOK(void, "__TimeScaleController__EnableTimeScale_Boolean_Void__Delegate", this, value);
    if (timescaleInstance) timescaleInstance->EnableTimeScale(value);
    if (skillScaleInstance) skillScaleInstance->EnableTimeScale(value);
}

void TimeScaleController::Update() {
    CORV_HOTFIX_HOOK(void, "__TimeScaleController__Update_Void__Delegate", this);
    if (timescaleInstance) timescaleInstance->Update();
    if (skillScaleInstance) skillScaleInstance->Update();
}

void TimeScaleController::Clear() {
    CORV_HOTFIX_HOOK(void, "__TimeScaleController__Clear_Void__Delegate", this);
    if (timescaleInstance) timescaleInstance->Clear();
    if (skillScaleInstance) skillScaleInstance->Clear();
    // After this the null checks turn the other calls into no-ops, as the channels are made only
    // in the constructor.
    timescaleInstance.reset();
    skillScaleInstance.reset();
}
