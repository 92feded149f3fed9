/*
 * Flies an effect object towards an aim and reports what it hits. Each Update the mover reads the
 * settings found on its object or above, sweeps a sphere over the coming step and passes accepted
 * hits to OnCollisionHandler, which switches the listed objects and calls the subscribers. Finish
 * stops the flight and leads through Deactivate to DeactivateNow, which tells its own subscribers
 * and switches the settings' object off. The flight state is set up again on each enable, so one
 * object can serve many flights.
 */
#include "engine/effects/EffectSettings.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

CORV_TYPE(EffectSettings, Behaviour, Field("LayerMask", &EffectSettings::LayerMask),
          Field("IsHitThrough", &EffectSettings::IsHitThrough), Field("UseHitCheck", &EffectSettings::UseHitCheck),
          Field("OnlyHitTarget", &EffectSettings::OnlyHitTarget), Field("IsHomingMove", &EffectSettings::IsHomingMove),
          Field("MoveSpeed", &EffectSettings::MoveSpeed), Field("MoveDistance", &EffectSettings::MoveDistance),
          Field("MoveVector", &EffectSettings::MoveVector), Field("BaseHeight", &EffectSettings::BaseHeight),
          Field("ColliderRadius", &EffectSettings::ColliderRadius),
          Field("EffectRadius", &EffectSettings::EffectRadius),
          Field("DeactivateTimeDelay", &EffectSettings::DeactivateTimeDelay));
CORV_TYPE(EffectSettingsMover, Behaviour);

namespace {
void SetAll(const std::vector<Ref<GameObject>>& list, bool on) {
    for (const auto& g : list)
        if (g) g->SetActive(on);
}
}  // namespace

void EffectSettings::OnEnable() { SetAll(ActivateOnStart, true); }

void EffectSettings::OnDisable() {
    // Drops a delayed DeactivateNow still pending from this use, which could otherwise switch the
    // object off during its next one.
    CancelInvoke();
    // The end of one use: whoever set the callback drops its targets and handlers now.
    if (std::function<void()> cb = std::move(DestroyCallback)) {
        // A moved-from std::function has an unspecified value, so it is emptied by hand. Doing
        // this before the call lets the callback set a new one for the next use.
        DestroyCallback = nullptr;
        cb();
    }
}

bool EffectSettings::AcceptsHit(const RaycastHit& hit) const {
    if (!UseHitCheck) return true;
    return HitCheckCondition ? HitCheckCondition(hit) : true;
}

// Both handler lists draw from the same counter, which starts at 1, so 0 can mean that an empty
// handler was not added.
int EffectSettings::AddCollisionEnter(CollisionHandler h) {
    if (!h) return 0;
    collision_.push_back({nextId_, std::move(h)});
    return nextId_++;
}

void EffectSettings::RemoveCollisionEnter(int id) {
    std::erase_if(collision_, [id](const auto& s) { return s.id == id; });
}

int EffectSettings::AddEffectDeactivated(DeactivatedHandler h) {
    if (!h) return 0;
    deactivated_.push_back({nextId_, std::move(h)});
    return nextId_++;
}

void EffectSettings::RemoveEffectDeactivated(int id) {
    std::erase_if(deactivated_, [id](const auto& s) { return s.id == id; });
}

void EffectSettings::OnCollisionHandler(EffectSettings* sender, const CollisionInfo& info) {
    SetAll(ActivateOnHit, true);
    SetAll(DeactivateOnHit, false);
    // A handler may remove itself (or others) while the event runs: walk a copy.
    std::vector<Slot<CollisionHandler>> handlers = collision_;
    for (const auto& s : handlers) {
        // The live list is checked before each call: if handler 1 removes handler 2, only 1 and 3
        // run. A handler added meanwhile is not in the copy and waits for the next event.
        if (std::none_of(collision_.begin(), collision_.end(), [&](const auto& c) { return c.id == s.id; })) continue;
        s.fn(sender, info);
    }
}

void EffectSettings::Deactivate() {
    if (DeactivateTimeDelay <= 0) {
        DeactivateNow();
        return;
    }
    if (!isActiveAndEnabled()) return;
    Invoke([this] { DeactivateNow(); }, DeactivateTimeDelay);
}

void EffectSettings::DeactivateNow() {
    std::vector<Slot<DeactivatedHandler>> handlers = deactivated_;
    // Held in a local so the object can still be tested after the handlers have run.
    Ref<GameObject> self = gameObject();
    for (const auto& s : handlers) s.fn(this);
    // A handler may have deactivated the object already (or destroyed it).
    if (self && self->activeSelf()) self->SetActive(false);
}

bool EffectSettingsMover::AimPoint(Vector3& out, Ref<Transform>& target) const {
    const EffectSettings& s = *settings_;
    if (s.Target) {
        target = s.Target->transform();
        out = target->position();
        return true;
    }
    for (const auto& t : s.Targets)
        if (t) {
            target = t;
            out = t->position();
            return true;
        }
    // The zero vector stands for "not set", so the world origin cannot be aimed at through
    // TargetPosition.
    if (s.TargetPosition != Vector3::zero()) {
        out = s.TargetPosition;
        return true;
    }
    return false;
}

void EffectSettingsMover::OnEnable() {
    settings_ = gameObject()->GetComponentInParent<EffectSettings>();
    flying_ = bool(settings_);
    travelled_ = 0;
    hitOnce_.clear();
    aimFixed_ = false;
    if (!settings_) {
        LogWarning("EffectSettingsMover: no effect settings on " + gameObject()->name() + " or above");
        return;
    }
    Ref<Transform> target;
    // Only the point is kept from this lookup; the target itself is dropped.
    aimFixed_ = AimPoint(aim_, target);
}

void EffectSettingsMover::Update() {
    if (!flying_ || !settings_) return;
    EffectSettings& s = *settings_;
    Transform& tr = *transform();
    const float step = s.MoveSpeed * Time().deltaTime();
    if (step <= 0) return;
    Ref<Transform> target;
    Vector3 aim = aim_;
    bool hasAim = aimFixed_;
    // Without an aim at enable aimFixed_ stays false, so the lookup repeats each frame and a
    // target set later is still taken. A homing flight that loses its aim falls back to the point
    // fixed at enable, if there was one.
    if (s.IsHomingMove || !aimFixed_) {
        Vector3 now;
        if (AimPoint(now, target)) {
            aim = now;
            hasAim = true;
        }
    } else if (s.Target) {
        target = s.Target->transform();
    }
    const Vector3 pos = tr.position();
    Vector3 dir = hasAim ? aim - pos : tr.TransformDirection(s.MoveVector);
    const float toAim = hasAim ? dir.magnitude() : Mathf::Infinity;
    // At the aim itself the difference has no usable direction, so MoveVector supplies one for the
    // sweep. toAim was measured before this and still lets the arrival test pass.
    if (dir.sqrMagnitude() < 1e-10f) dir = tr.TransformDirection(s.MoveVector);
    dir = dir.normalized();

    for (const RaycastHit& h : Physics::SphereCastAll(Ray(pos, dir), std::max(s.ColliderRadius, 0.0f), step,
                                                      s.LayerMask)) {
        const Collider* c = h.collider.get();
        // A sphere can overlap one collider for several frames when hits pass through, so each is
        // reported once per flight. Refused hits are not remembered and are checked again next
        // frame.
        if (hitOnce_.count(c) || !s.AcceptsHit(h)) continue;
        hitOnce_.insert(c);
        s.OnCollisionHandler(CollisionInfo{false, {}, h});
        if (!settings_ || !flying_) return;  // a handler ended the effect
        if (!s.IsHitThrough) {
            tr.SetPosition(h.point);
            Finish();
            return;
        }
    }
    // With a step of 0.2 and a radius of 0.2, an aim 0.35 away counts as reached. Without an aim
    // toAim is infinite and this does not pass.
    if (hasAim && toAim <= step + s.ColliderRadius) {
        tr.SetPosition(aim);
        travelled_ += toAim;
        if (target) s.OnCollisionHandler(CollisionInfo{true, target, {}});
        Finish();
        return;
    }
    tr.SetPosition(pos + dir * step);
    travelled_ += step;
    // Tested after moving, so the last step may overshoot: with MoveDistance 20 and steps of 3 the
    // flight ends at 21.
    if (travelled_ > s.MoveDistance) Finish();
}

void EffectSettingsMover::Finish() {
    // Cleared first, so the object stays where it is while a deactivation delay runs.
    flying_ = false;
    if (settings_) settings_->Deactivate();
}

}  // namespace engine
