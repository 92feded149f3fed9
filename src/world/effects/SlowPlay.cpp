/*
 * Runs a short slow motion with a camera zoom, and separately grows a target from zero scale to
 * full size. A request passes the cooldown gate, whose callback lowers the engine's time scale and
 * queues a timer and a field-of-view tween. Those work as steps on one per-frame list, which
 * Update drains with the scaled frame time, so their durations are given in slowed seconds. The
 * timer and tween objects are owned here next to the list, and clearing has to drop both together.
 */
#include "world/effects/SlowPlay.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "hotfix/Hook.h"
#include "world/effects/DelayBehaviours.h"
#include "world/effects/numberAddProcess.h"

namespace {

// Nothing in the client starts the slow motion; the downloaded scripts do, through these doors
// of the static-call bridge, on the scene's instance.
template <void (SlowPlay::*Fn)()>
void OnInstance() {
    if (SlowPlay* s = SlowPlay::instance) (s->*Fn)();
    else engine::LogWarning("SlowPlay: no instance in the scene");
}

}  // namespace

CORV_TYPE(SlowPlay, engine::Behaviour, engine::Field("FollowCamera", &SlowPlay::FollowCamera),
          engine::Field("initialCameraview", &SlowPlay::initialCameraview),
          engine::Field("targetCameraview", &SlowPlay::targetCameraview),
          engine::Field("m_totalTime", &SlowPlay::m_totalTime), engine::Field("m_speedbili", &SlowPlay::m_speedbili),
          engine::Field("m_timeScale", &SlowPlay::m_timeScale),
          engine::StaticMethod("start", &OnInstance<&SlowPlay::start>),
          engine::StaticMethod("bossDie", &OnInstance<&SlowPlay::bossDie>),
          engine::StaticMethod("SlowPlayReset", &OnInstance<&SlowPlay::SlowPlayReset>),
          engine::StaticMethod("clear", &OnInstance<&SlowPlay::clear>));
CORV_TYPE(ScaleGameobject, engine::Behaviour, engine::Field("TargetTransform", &ScaleGameobject::TargetTransform),
          engine::Field("TotalTime", &ScaleGameobject::TotalTime));

SlowPlay::SlowPlay() {
    instance = this;
    MakeCooldown();
}

SlowPlay::~SlowPlay() {
    // Another SlowPlay built later has taken over the pointer, and destroying this one must not
    // take it away.
    if (instance == this) instance = nullptr;
}

void SlowPlay::MakeCooldown() {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__MakeCooldown_Void__Delegate", this);
    m_slowplaycd = std::make_unique<timeCDcontrol>([this] { StartSlow(); }, kCooldown);
}

bool SlowPlay::cooldownReady() const {
    CORV_HOTFIX_HOOK(bool, "__SlowPlay__cooldownReady_Boolean__Delegate", this);
    // Without a gate the slow motion counts as ready.
    return !m_slowplaycd || m_slowplaycd->isReady();
}

void SlowPlay::Update() {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__Update_Void__Delegate", this);
    const float dt = engine::Time().deltaTime();
    // Steps added while stepping run from the next frame.
    auto steps = std::move(m_update);
    // A moved-from vector is only promised to be valid, not empty, so it is emptied before the
    // steps can append to it.
    m_update.clear();
    std::vector<std::function<bool(float)>> kept;
    for (auto& step : steps)
        if (step(dt)) kept.push_back(std::move(step));
    // Surviving steps go back first and new ones after them, which keeps the order in which they
    // were added.
    for (auto& added : m_update) kept.push_back(std::move(added));
    m_update = std::move(kept);
    // Finished one-shot timers go once no step of theirs is running.
    std::erase_if(onces_, [](const std::unique_ptr<timeControlOnce>& t) { return !t->running(); });
}

void SlowPlay::RunThroughCooldown() {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__RunThroughCooldown_Void__Delegate", this);
    if (m_slowplaycd) m_slowplaycd->calldo();
}

void SlowPlay::StartSlow() {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__StartSlow_Void__Delegate", this);
    engine::Time().SetTimeScale(m_timeScale);
    // The wait is counted in slowed time: 0.06 * 1.2 = 0.072 game seconds, which at scale 0.06
    // last 1.2 real seconds.
    After(m_timeScale * m_totalTime, [] { engine::Time().SetTimeScale(1); });
    // With the defaults the zoom in takes 0.06 * 0.8 = 0.048 game seconds (0.8 real) and the hold
    // 0.012 (0.2 real). The zoom back then starts at about 1.0 real second, while time is still
    // slow for another 0.2, and runs mostly at normal speed.
    Tween(initialCameraview, targetCameraview, m_timeScale * m_speedbili, [this] {
        After(m_timeScale * (1 - m_speedbili), [this] { Tween(targetCameraview, initialCameraview, 0.5f, nullptr); });
    });
}

void SlowPlay::SetView(float v) {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__SetView_Single_Void__Delegate", this, v);
    engine::Ref<engine::Camera> cam = FollowCamera ? FollowCamera : engine::Camera::main();
    if (cam) cam->fieldOfView = v;
}

void SlowPlay::Tween(float from, float to, float time, std::function<void()> done) {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__Tween_Single_Single_Single_Action_Void__Delegate", this, from, to, time, done);
    std::erase_if(tweens_, [](const std::unique_ptr<numberAddProcess>& t) { return !t->running(); });
    // The number tween steps itself on this component's per-frame list.
    SlowPlay* const saved = instance;
    // The tween's constructor is given no component, so instance points here while it is built and
    // is put back afterwards in case another SlowPlay holds it.
    instance = this;
    tweens_.push_back(std::make_unique<numberAddProcess>(from, to, time, [this](float v) { SetView(v); }, std::move(done)));
    instance = saved;
}

void SlowPlay::After(float time, std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__After_Single_Action_Void__Delegate", this, time, act);
    onces_.push_back(std::make_unique<timeControlOnce>(std::move(act), time));
}

void SlowPlay::SlowPlayReset() {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__SlowPlayReset_Void__Delegate", this);
    // Steps under way stay in the list; clear() is the call that drops them before coming here.
    engine::Time().SetTimeScale(1);
    if (m_slowplaycd) m_slowplaycd->ResetReady();
    SetView(initialCameraview);
}

void SlowPlay::clear() {
    CORV_HOTFIX_HOOK(void, "__SlowPlay__clear_Void__Delegate", this);
    // The dropped steps include the gate's countdown and the timers': both start afresh.
    m_update.clear();
    // The list is already empty here, so no step is left when the objects behind the steps are
    // destroyed.
    onces_.clear();
    tweens_.clear();
    MakeCooldown();
    // Comes after MakeCooldown so that the new gate is the one marked ready.
    SlowPlayReset();
}

void ScaleGameobject::Init() {
    CORV_HOTFIX_HOOK(void, "__ScaleGameobject__Init_Void__Delegate", this);
    timer = 0;
    if (TargetTransform) TargetTransform->SetLocalScale(engine::Vector3(0, 0, 0));
    // A non-positive time shows the target at full size at once.
    speed = TotalTime > 0 ? engine::Vector3(1, 1, 1) * (1.0f / TotalTime) : engine::Vector3(0, 0, 0);
    if (TotalTime <= 0 && TargetTransform) TargetTransform->SetLocalScale(engine::Vector3(1, 1, 1));
}

void ScaleGameobject::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__ScaleGameobject__OnDisable_Void__Delegate", this);
    if (TargetTransform) TargetTransform->SetLocalScale(engine::Vector3(0, 0, 0));
}

void ScaleGameobject::Update() {
    CORV_HOTFIX_HOOK(void, "__ScaleGameobject__Update_Void__Delegate", this);
    // This also covers a TotalTime of zero or less: timer 0 already meets it, and the full size
    // set by Init stays.
    if (timer >= TotalTime) return;
    timer += engine::Time().deltaTime();
    // With TotalTime 2 the speed is 0.5 per axis, so after 1 s the scale is 0.5.
    if (TargetTransform) TargetTransform->SetLocalScale(speed * timer);
}

void ScaleGameobject::SetTaregtScale(float x, float y, float z) {
    CORV_HOTFIX_HOOK(void, "__ScaleGameobject__SetTaregtScale_Single_Single_Single_Void__Delegate", this, x, y, z);
    // While the growth is running the next Update overwrites this scale; it lasts only once timer
    // has reached TotalTime.
    if (TargetTransform) TargetTransform->SetLocalScale(engine::Vector3(x, y, z));
}
