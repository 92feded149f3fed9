/*
 * Runs the timed parts of effects: pieces hidden or switched off for a while, delayed ground hits,
 * a row of sub-effects let out at intervals, and two countdowns. The parts built on
 * SimulateDelayPart arm themselves in OnEnable through Restart; ProcessDelayFunc then leads to the
 * part's action, which sets isTriggered to end the wait or, in the loop, restarts it. The plain
 * Behaviour parts queue their action with Invoke instead. The two timer classes are driven by
 * SlowPlay's m_update list, where an update that returns false ends the entry.
 */
#include "world/effects/DelayBehaviours.h"

#include "engine/Log.h"
#include "engine/anim/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "hotfix/Hook.h"
#include "world/effects/ProjectileBehaviours.h"
#include "world/effects/SlowPlay.h"

using engine::Vector3;

CORV_TYPE(SimulateDelayPart, SimulateTimeScaleControllDelay);
CORV_TYPE(Delay, SimulateDelayPart, engine::Field("delayTime", &Delay::delayTime), engine::Field("anims", &Delay::anims),
          engine::Field("delay_Particles", &Delay::delay_Particles));
CORV_TYPE(DelayActive, engine::Behaviour, engine::Field("delayTime", &DelayActive::delayTime));
// The registered name is spelled dealyTime, like the member, and not delayTime as in the
// neighbouring types; the string and the member have to be kept in step with the effect data.
CORV_TYPE(DelayActve, engine::Behaviour, engine::Field("dealyTime", &DelayActve::dealyTime),
          engine::Field("setObj", &DelayActve::setObj));
CORV_TYPE(DelayDeactiveSelf, engine::Behaviour, engine::Field("delayTime", &DelayDeactiveSelf::delayTime));
CORV_TYPE(DelayDeactiveChild, SimulateDelayPart, engine::Field("delayTime", &DelayDeactiveChild::delayTime),
          engine::Field("isDeactive", &DelayDeactiveChild::isDeactive));
CORV_TYPE(DelayCollisionEnter, SimulateDelayPart, engine::Field("delayTime", &DelayCollisionEnter::delayTime),
          engine::Field("IsDebug", &DelayCollisionEnter::IsDebug));
CORV_TYPE(LoopDelayCollisonEnter, SimulateDelayPart,
          engine::Field("FirstDelayTime", &LoopDelayCollisonEnter::FirstDelayTime),
          engine::Field("LoopDelayTime", &LoopDelayCollisonEnter::LoopDelayTime),
          engine::Field("LoopCount", &LoopDelayCollisonEnter::LoopCount));
CORV_TYPE(InvokeIntervalEfficient, engine::Behaviour, engine::Field("Interval", &InvokeIntervalEfficient::Interval));

namespace {
// Ground casts of the delayed hits: layer 1 only.
constexpr int kGroundCastMask = 2;

// Returns a copy of the child list as Refs, so callers can activate or reparent children without
// disturbing the list they are walking.
std::vector<engine::Ref<engine::Transform>> DirectChildren(const engine::Transform& t) {
    std::vector<engine::Ref<engine::Transform>> out;
    for (engine::Transform* c : t.children()) out.push_back(engine::Ref<engine::Transform>(c));
    return out;
}

// Reaches one renderer on each direct child; renderers on this object itself or on deeper
// descendants are left as they are.
void SetChildRenderers(const engine::Transform& t, bool on) {
    for (const auto& c : DirectChildren(t))
        if (auto r = c->gameObject()->GetComponent<engine::Renderer>()) r->SetEnabled(on);
}

// The ray starts lift above the object and runs length downwards, so it reaches length - lift
// below it. With lift 4 and length 10, an object at height 2 casts from 6 down to -4: ground at -3
// is found, ground at -5 is not.
bool GroundHit(const engine::Transform& from, float lift, float length, engine::RaycastHit& hit) {
    return engine::Physics::Raycast(from.position() + Vector3(0, lift, 0), Vector3::down(), hit, length,
                                    kGroundCastMask);
}
}  // namespace

// Clearing isTriggered is what arms the delay again; passTime goes back to 0 so that time from an
// earlier run does not shorten the new one.
void SimulateDelayPart::Restart(float seconds) {
    CORV_HOTFIX_HOOK(void, "__SimulateDelayPart__Restart_Single_Void__Delegate", this, seconds);
    delayFuncTime = seconds;
    passTime = 0;
    isTriggered = false;
}

// ---- Delay

void Delay::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Delay__OnEnable_Void__Delegate", this);
    // A list that is already filled is kept; the search runs only while it is empty, so later
    // enables reuse its result.
    if (anims.empty()) anims = gameObject()->GetComponentsInChildren<engine::Animator>(true);
    for (const auto& a : anims)
        if (a) a->SetEnabled(false);
    for (const auto& p : delay_Particles)
        if (p) p->Stop();
    SetChildRenderers(*transform(), false);
    Restart(delayTime);
}

void Delay::DelayFunc() {
    CORV_HOTFIX_HOOK(void, "__Delay__DelayFunc_Void__Delegate", this);
    // Undoes OnEnable in a fixed order: animators run again first, then the children become
    // visible, and the particles start last.
    isTriggered = true;
    for (const auto& a : anims)
        if (a) a->SetEnabled(true);
    SetChildRenderers(*transform(), true);
    for (const auto& p : delay_Particles)
        if (p) p->Play();
}

// ---- engine-time delays

void DelayActive::Start() {
    CORV_HOTFIX_HOOK(void, "__DelayActive__Start_Void__Delegate", this);
    // Hiding happens in Start and not in OnEnable, so the SetActive(true) in DelayFunc does not
    // hide the object again. The wait relies on a queued Invoke still running for an inactive
    // object.
    gameObject()->SetActive(false);
    Invoke([this] { DelayFunc(); }, delayTime);
}

void DelayActive::DelayFunc() {
    CORV_HOTFIX_HOOK(void, "__DelayActive__DelayFunc_Void__Delegate", this);
    gameObject()->SetActive(true);
}

void DelayActve::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__DelayActve__OnEnable_Void__Delegate", this);
    Invoke([this] { SetActive(); }, dealyTime);
}

void DelayActve::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__DelayActve__OnDisable_Void__Delegate", this);
    // The pending call stays: it may switch setObj on after this object went off.
    if (setObj) setObj->SetActive(false);
}

void DelayActve::SetActive() {
    CORV_HOTFIX_HOOK(void, "__DelayActve__SetActive_Void__Delegate", this);
    if (setObj) setObj->SetActive(true);
}

void DelayDeactiveSelf::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__DelayDeactiveSelf__OnEnable_Void__Delegate", this);
    pending_ = Invoke([this] { DeactiveSelf(); }, delayTime);
}

void DelayDeactiveSelf::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__DelayDeactiveSelf__OnDisable_Void__Delegate", this);
    // Without the cancel an old call would cut the next run short. With a delay of 5, enabled at
    // 0, disabled at 2 and enabled again at 3, the object would go off at 5 instead of 8.
    if (pending_) CancelInvoke(pending_);
    pending_ = {};
}

void DelayDeactiveSelf::DeactiveSelf() {
    CORV_HOTFIX_HOOK(void, "__DelayDeactiveSelf__DeactiveSelf_Void__Delegate", this);
    // Cleared before the object goes off, because that leads to OnDisable, which would otherwise
    // cancel the call that is just running.
    pending_ = {};
    gameObject()->SetActive(false);
}

// ---- DelayDeactiveChild

void DelayDeactiveChild::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__DelayDeactiveChild__OnEnable_Void__Delegate", this);
    goInstances.clear();
    count = 0;
    // A childless object leaves here before Restart, so this enabling starts no new delay.
    if (transform()->childCount() == 0) {
        engine::LogInfo("NoChild");
        return;
    }
    for (const auto& c : DirectChildren(*transform())) goInstances.push_back(c->gameObject());
    count = int(goInstances.size());
    // Brings back the children that the previous run switched off; with isDeactive false they keep
    // the state they have.
    if (isDeactive)
        for (const auto& g : goInstances) g->SetActive(true);
    Restart(delayTime);
}

void DelayDeactiveChild::DeactiveChild() {
    CORV_HOTFIX_HOOK(void, "__DelayDeactiveChild__DeactiveChild_Void__Delegate", this);
    isTriggered = true;
    // The children were collected at enabling and may have been destroyed during the wait, hence
    // the check on each one.
    for (const auto& g : goInstances)
        if (g) g->SetActive(false);
}

// ---- DelayCollisionEnter

void DelayCollisionEnter::TakeParts() {
    // Called from both OnEnable and Start; parts already set are kept. The mesh renderer is looked
    // up only in debug mode, so mr may stay empty otherwise.
    CORV_HOTFIX_HOOK(void, "__DelayCollisionEnter__TakeParts_Void__Delegate", this);
    if (!colli) colli = gameObject()->GetComponent<engine::Collider>();
    if (IsDebug && !mr) mr = gameObject()->GetComponent<engine::MeshRenderer>();
}

void DelayCollisionEnter::Start() {
    CORV_HOTFIX_HOOK(void, "__DelayCollisionEnter__Start_Void__Delegate", this);
    if (!settings) settings = gameObject()->GetComponentInParent<engine::EffectSettings>();
    if (!settings)
        engine::LogDebug("DelayCollisionEnter: neither the effect root " + transform()->root()->gameObject()->name() +
                         " nor its children carry effect settings");
    TakeParts();
}

void DelayCollisionEnter::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__DelayCollisionEnter__OnEnable_Void__Delegate", this);
    TakeParts();
    // The collider has to stay off until the delay has passed; CollisionEnter turns it on.
    if (colli) colli->SetEnabled(false);
    reported = false;
    Restart(delayTime);
}

void DelayCollisionEnter::CollisionEnter() {
    CORV_HOTFIX_HOOK(void, "__DelayCollisionEnter__CollisionEnter_Void__Delegate", this);
    isTriggered = true;
    if (colli) colli->SetEnabled(true);
    engine::RaycastHit hit;
    // With no ground in reach the collider stays on and reported stays false. When ground is
    // found, the collider is on only while the handler runs and is switched off below.
    if (!GroundHit(*transform(), 4, 10, hit)) return;
    if (settings) settings->OnCollisionHandler(nullptr, engine::CollisionInfo{false, {}, hit});
    reported = settings != nullptr;
    if (IsDebug && mr) mr->SetEnabled(true);
    if (colli) colli->SetEnabled(false);
}

void DelayCollisionEnter::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__DelayCollisionEnter__OnDisable_Void__Delegate", this);
    if (colli) colli->SetEnabled(true);
    if (IsDebug && mr) mr->SetEnabled(false);
}

// ---- LoopDelayCollisonEnter

void LoopDelayCollisonEnter::TakeParts() {
    CORV_HOTFIX_HOOK(void, "__LoopDelayCollisonEnter__TakeParts_Void__Delegate", this);
    if (!colli) colli = gameObject()->GetComponent<engine::Collider>();
}

void LoopDelayCollisonEnter::Start() {
    CORV_HOTFIX_HOOK(void, "__LoopDelayCollisonEnter__Start_Void__Delegate", this);
    // The search begins at the parent, so settings on this object itself are not taken, and the
    // nearest ancestor that has them wins.
    if (!settings)
        for (engine::Ref<engine::Transform> p = transform()->parent(); p && !settings; p = p->parent())
            settings = p->gameObject()->GetComponent<engine::EffectSettings>();
    if (!settings) engine::LogError("callback  must have a effectsetting parent");
    TakeParts();
}

void LoopDelayCollisonEnter::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__LoopDelayCollisonEnter__OnEnable_Void__Delegate", this);
    TakeParts();
    if (colli) colli->SetEnabled(false);
    leftCount = LoopCount;
    Restart(FirstDelayTime);
}

// One cast of the series. A cast that misses the ground still uses up one of leftCount, and leaves
// the collider on.
void LoopDelayCollisonEnter::LoopCollionEnter() {
    CORV_HOTFIX_HOOK(void, "__LoopDelayCollisonEnter__LoopCollionEnter_Void__Delegate", this);
    if (!colli) return;
    colli->SetEnabled(true);
    engine::RaycastHit hit;
    if (GroundHit(*transform(), 50, 100, hit)) {
        if (!settings) return;  // tried again next frame
        settings->OnCollisionHandler(engine::CollisionInfo{false, {}, hit});
        colli->SetEnabled(false);
    }
    // With LoopCount 3, FirstDelayTime 1 and LoopDelayTime 0.5 the casts come at 1, 1.5 and 2,
    // while leftCount goes 3, 2, 1, 0. A LoopCount of 0 still gives one cast, since the count is
    // tested after it.
    if (--leftCount < 1) isTriggered = true;
    else Restart(LoopDelayTime);
}

void LoopDelayCollisonEnter::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__LoopDelayCollisonEnter__OnDisable_Void__Delegate", this);
    if (colli) colli->SetEnabled(true);
    isTriggered = true;  // a pending cast goes with the disabling
}

// ---- InvokeIntervalEfficient

void InvokeIntervalEfficient::Start() {
    CORV_HOTFIX_HOOK(void, "__InvokeIntervalEfficient__Start_Void__Delegate", this);
    if (engine::Ref<engine::Transform> p = transform()->parent())
        settings = MagicProjectileFlightBase::FindSettings(*p->gameObject());
    goInstances.clear();
    for (const auto& c : DirectChildren(*transform())) goInstances.push_back(c->gameObject());
    count = int(goInstances.size());
    InvokeAll();
    // Until this is set OnEnable does nothing, so the first release comes from Start, once the
    // children and settings are known; later enables release the row again.
    isInitialized = true;
}

void InvokeIntervalEfficient::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__InvokeIntervalEfficient__OnEnable_Void__Delegate", this);
    if (isInitialized) InvokeAll();
}

void InvokeIntervalEfficient::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__InvokeIntervalEfficient__OnDisable_Void__Delegate", this);
    // Queued with no delay instead of switching the children off directly within this object's own
    // disabling.
    Invoke([this] { DisableAllInstances(); }, 0);
}

void InvokeIntervalEfficient::InvokeAll() {
    CORV_HOTFIX_HOOK(void, "__InvokeIntervalEfficient__InvokeAll_Void__Delegate", this);
    engine::Ref<engine::EffectSettings> parent = settings;
    for (const auto& go : goInstances) {
        if (!go) continue;
        // A sub-effect may have been moved elsewhere since the last release, so it is put back
        // under the row first.
        go->transform()->SetParent(transform(), true);
        engine::Ref<engine::EffectSettings> sub = go->GetComponent<engine::EffectSettings>();
        if (!sub) continue;
        // Copied anew at each release, so the sub-effects follow the Target and movement values
        // the parent settings hold now. Without parent settings they keep their own.
        if (parent) {
            const engine::EffectSettings& p = *parent;
            sub->EffectType = p.EffectType;
            sub->Target = p.Target;
            sub->IsHomingMove = p.IsHomingMove;
            sub->MoveDistance = p.MoveDistance;
            sub->MoveSpeed = p.MoveSpeed;
            sub->MoveVector = p.MoveVector;
            sub->LayerMask = p.LayerMask;
            sub->DeactivateTimeDelay = p.DeactivateTimeDelay;
            sub->ColliderRadius = p.ColliderRadius;
            sub->EffectRadius = p.EffectRadius;
            sub->UseHitCheck = p.UseHitCheck;
            sub->HitCheckCondition = p.HitCheckCondition;
            sub->BaseHeight = p.BaseHeight;
            sub->IsHitThrough = p.IsHitThrough;
        }
        // The handler of the previous release has to go first; otherwise a second release would
        // report each hit twice.
        for (auto it = collisionIds_.begin(); it != collisionIds_.end(); ++it)
            if (it->first == sub) {
                sub->RemoveCollisionEnter(it->second);
                collisionIds_.erase(it);
                break;
            }
        // Passes the hit on with the sub-effect as sender. The parent is held as a Ref and checked
        // at call time, so hits are dropped once it is gone.
        const int id = sub->AddCollisionEnter([parent](engine::EffectSettings* sender, const engine::CollisionInfo& info) {
            if (engine::EffectSettings* p = parent.get()) p->OnCollisionHandler(sender, info);
        });
        collisionIds_.emplace_back(sub, id);
        engine::Ref<engine::EffectSettings> subRef = sub;
        sub->DestroyCallback = [subRef, id] {
            if (engine::EffectSettings* s = subRef.get()) s->RemoveCollisionEnter(id);
        };
        // One deactivation handler per sub-effect, however often the row is released.
        for (auto it = deactivatedIds_.begin(); it != deactivatedIds_.end(); ++it)
            if (it->first == sub) {
                sub->RemoveEffectDeactivated(it->second);
                deactivatedIds_.erase(it);
                break;
            }
        deactivatedIds_.emplace_back(sub, sub->AddEffectDeactivated([this](engine::EffectSettings* s) {
            OnSubDeactivated(s);
        }));
    }
    goIndexActivate = 0;
    goIndexDeactivate = 0;
    // Three children with an Interval of 0.3 are released at 0, 0.3 and 0.6. The calls carry no
    // index: each takes the child at goIndexActivate and moves it on, which is why it is set to 0
    // above.
    for (int i = 0; i < count; ++i) Invoke([this] { InvokeInstance(); }, Interval * float(i));
}

void InvokeIntervalEfficient::InvokeInstance() {
    CORV_HOTFIX_HOOK(void, "__InvokeIntervalEfficient__InvokeInstance_Void__Delegate", this);
    if (goInstances.empty()) return;
    if (goIndexActivate >= int(goInstances.size())) goIndexActivate = 0;
    // A destroyed child still uses up its turn, so the ones after it keep their times.
    if (const auto& g = goInstances[size_t(goIndexActivate)]) g->SetActive(true);
    goIndexActivate = (goIndexActivate + 1) % int(goInstances.size());
}

void InvokeIntervalEfficient::OnSubDeactivated(engine::EffectSettings* sub) {
    CORV_HOTFIX_HOOK(void, "__InvokeIntervalEfficient__OnSubDeactivated_EffectSettings_Void__Delegate", this, sub);
    if (!sub) return;
    // Moves the finished sub-effect back to the row, so that its next release starts from there.
    sub->transform()->SetPosition(transform()->position());
    if (!goInstances.empty()) goIndexDeactivate = (goIndexDeactivate + 1) % int(goInstances.size());
    sub->gameObject()->SetActive(false);
}

void InvokeIntervalEfficient::DisableAllInstances() {
    CORV_HOTFIX_HOOK(void, "__InvokeIntervalEfficient__DisableAllInstances_Void__Delegate", this);
    for (const auto& g : goInstances)
        if (g) g->SetActive(false);
}

// ---- timers of the slow motion

namespace {
// Adds a timer to the per-frame list without owning it. The list holds a weak pointer to a small
// shared cell with the timer's address, so an entry whose timer has been destroyed returns false
// instead of calling it.
template <class T>
bool Register(std::shared_ptr<T*> self) {
    SlowPlay* sp = SlowPlay::instance;
    if (!sp) {
        engine::LogWarning("slow-motion timer: no slow-motion controller to count frames");
        return false;
    }
    std::weak_ptr<T*> weak = self;
    sp->m_update.push_back([weak](float dt) {
        std::shared_ptr<T*> s = weak.lock();
        return s && *s && (*s)->update(dt);
    });
    return true;
}
}  // namespace

timeCDcontrol::timeCDcontrol(std::function<void()> doFn, float cd)
    : m_do(std::move(doFn)), m_cd(cd), self_(std::make_shared<timeCDcontrol*>(this)) {}

// Empties the shared cell, which covers an entry that has already locked it while the timer is
// being destroyed.
timeCDcontrol::~timeCDcontrol() { *self_ = nullptr; }

void timeCDcontrol::calldo() {
    CORV_HOTFIX_HOOK(void, "__timeCDcontrol__calldo_Void__Delegate", this);
    if (!m_isReady) return;
    // The gate shuts before m_do runs, so a calldo made from inside m_do returns at once.
    m_isReady = false;
    m_count = 0;
    if (m_do) m_do();
    // After ResetReady an earlier countdown may still be listed. A second entry would add dt twice
    // per frame, so the running one is reused with m_count back at 0.
    if (!registered_) registered_ = Register(self_);
}

void timeCDcontrol::ResetReady() {
    CORV_HOTFIX_HOOK(void, "__timeCDcontrol__ResetReady_Void__Delegate", this);
    m_isReady = true;
}

bool timeCDcontrol::update(float dt) {
    CORV_HOTFIX_HOOK(bool, "__timeCDcontrol__update_Single_Boolean__Delegate", this, dt);
    m_count += dt;
    // The time has to be exceeded, not just reached: with m_cd 1 and frames of 0.25 the gate is
    // still shut after the fourth frame and opens on the fifth.
    if (m_count <= m_cd) return true;
    m_count = 0;
    m_isReady = true;
    registered_ = false;
    return false;
}

timeControlOnce::timeControlOnce(std::function<void()> doFn, float num)
    : m_do(std::move(doFn)), m_num(num), self_(std::make_shared<timeControlOnce*>(this)) {
    // The countdown starts on construction. Without a SlowPlay instance running_ stays false and
    // m_do is not called.
    running_ = Register(self_);
}

timeControlOnce::~timeControlOnce() { *self_ = nullptr; }

void timeControlOnce::stop() {
    CORV_HOTFIX_HOOK(void, "__timeControlOnce__stop_Void__Delegate", this);
    // The list entry is not removed here; its next update sees the flag and returns false.
    running_ = false;
}

bool timeControlOnce::update(float dt) {
    CORV_HOTFIX_HOOK(bool, "__timeControlOnce__update_Single_Boolean__Delegate", this, dt);
    if (!running_) return false;
    m_count += dt;
    if (m_count <= m_num) return true;
    m_count = 0;
    // Cleared before the callback, so running() already reads false inside m_do.
    running_ = false;
    if (m_do) m_do();
    return false;
}
