#include "engine/physics/CharacterController.h"

#include <cmath>
#include <vector>

#include "engine/Clock.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/ShapeMath.h"

namespace engine {

namespace {
// Not below the length (a bound of reach needs no square root).
float L1(Vector3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); }
}  // namespace

CORV_TYPE(CharacterController, Collider, Field("center", &CharacterController::center),
          Field("radius", &CharacterController::radius), Field("height", &CharacterController::height),
          Field("slopeLimit", &CharacterController::slopeLimit), Field("stepOffset", &CharacterController::stepOffset),
          Field("skinWidth", &CharacterController::skinWidth),
          Field("minMoveDistance", &CharacterController::minMoveDistance));

namespace {
constexpr int kSlideIterations = 3;
}

CapsuleCollider::World CharacterController::world() const {
    return CapsuleCollider::InWorld(owner()->transformRef(), center, radius, height, 1);
}

float CharacterController::PivotReach(float scale) const {
    return scale * (L1(center) + std::fabs(height) * 0.5f + std::fabs(radius));
}

bool CharacterController::Sweep(const CapsuleCollider::World& w, Vector3 pivot, Vector3 from, Vector3 dir, float distance,
                                float lift, bool skipWalkable, RaycastHit& best) const {
    float r = w.r;
    Vector3 offA = w.a - pivot + Vector3::up() * Mathf::Min(lift, (w.b - w.a).magnitude());
    Vector3 offB = w.b - pivot;
    int n = shape::CoverGaps((offB - offA).magnitude(), r);
    bool found = false;
    // The box the capsule sweeps through: a collider outside it cannot be hit, so the casts
    // are spared for the few near ones (a crowd of movers would otherwise test each other all).
    Bounds swept(from + offA, Vector3::zero());
    swept.Encapsulate(from + offB);
    swept.Encapsulate(from + offA + dir * distance);
    swept.Encapsulate(from + offB + dir * distance);
    swept.Expand(2 * r + 0.02f);
    for (const Physics::NearCollider& s : Near()) {
        if (!s.bounds.Intersects(swept)) continue;
        Collider* c = s.collider;
        for (int i = 0; i <= n; ++i) {
            Vector3 o = from + Vector3::Lerp(offA, offB, float(i) / float(n));
            RaycastHit h;
            bool inside = false;
            // What the capsule already overlaps does not hold it, so it can always move out.
            const bool hit = s.round ? s.capsule.Cast(Ray(o, dir), r, distance, h, inside)
                                     : c->Cast(Ray(o, dir), r, distance, h, inside);
            if (!hit || inside) continue;
            if (skipWalkable && Vector3::Angle(h.normal, Vector3::up()) <= slopeLimit) continue;
            if (!found || h.distance < best.distance) {
                h.collider = Ref<Collider>(c);
                best = h;
                found = true;
            }
        }
    }
    return found;
}

std::vector<Physics::NearCollider>& CharacterController::Near() {
    static thread_local std::vector<Physics::NearCollider> near;
    return near;
}

uint32_t CharacterController::Move(Vector3 delta) {
    Transform& t = owner()->transformRef();
    Vector3 start = t.position();
    Vector3 pos = start;
    flags_ = CollisionNone;
    if (delta.magnitude() < minMoveDistance) {
        velocity_ = Vector3::zero();
        return flags_;
    }

    Vector3 h(delta.x, 0, delta.z);
    // The capsule where the move starts: nothing moves while the move runs.
    const CapsuleCollider::World w = world();
    {
        // The broad phase once for the whole move: nothing else moves while it runs, and
        // every sweep below stays within this box (the slides never travel further than the
        // horizontal delta, the vertical sweeps no further than a step and the vertical delta).
        const Vector3 offA = w.a - start, offB = w.b - start;
        const float reach = h.magnitude() + std::fabs(delta.y) + std::fabs(stepOffset) + 2 * std::fabs(skinWidth);
        Bounds box(start + offA, Vector3::zero());
        box.Encapsulate(start + offB);
        box.Encapsulate(start + offA + Vector3::up() * std::fabs(stepOffset));
        box.Expand(2 * (reach + w.r + 0.01f) + 0.1f);
        // A mover in a crowd has dozens near it: room for them at once, not grown on the way.
        std::vector<Physics::NearCollider>& near = Near();
        if (near.capacity() == 0) near.reserve(64);
        // Only the solid ones the mover meets are swept against; nothing changes while the
        // move runs, so they are picked once (those on layers it passes through are left out
        // by the grid itself: a crowd that walks through one another costs no sorting). A
        // round shape's every test reads its world capsule, which the grid keeps.
        const int myLayer = owner()->layer();
        Physics::CollidersNear(box, near, Physics::CollidingLayers(myLayer));
        std::erase_if(near, [&](const Physics::NearCollider& n) {
            const Collider* c = n.collider;
            return c->isTrigger || !c->isLive() || c == this ||
                   Physics::GetIgnoreLayerCollision(myLayer, c->owner()->layer()) ||
                   c->owner()->transformRef().IsChildOf(t);  // the mover's own parts
        });
    }
    for (int i = 0; i < kSlideIterations; ++i) {
        float dist = h.magnitude();
        if (dist < 1e-6f) break;
        Vector3 dir = h / dist;
        RaycastHit hit;
        if (!Sweep(w, start, pos, dir, dist + skinWidth, stepOffset, true, hit)) {
            pos += h;
            break;
        }
        float travel = Mathf::Max(0.0f, Mathf::Min(dist, hit.distance - skinWidth));
        pos += dir * travel;
        flags_ |= CollidedSides;
        // Slide along the wall with what is left of the move.
        Vector3 left = dir * (dist - travel);
        Vector3 n(hit.normal.x, 0, hit.normal.z);
        if (n.sqrMagnitude() < 1e-8f) break;
        n = n.normalized();
        h = left - n * Vector3::Dot(left, n);
    }

    float dy = delta.y;
    if (dy <= 0) {
        // Cast down from a step height up, so that a step no higher than stepOffset is climbed.
        float reach = stepOffset + (-dy);
        Vector3 from = pos + Vector3::up() * stepOffset;
        RaycastHit hit;
        if (Sweep(w, start, from, Vector3::down(), reach + skinWidth, 0, false, hit)) {
            float landY = from.y - Mathf::Max(0.0f, hit.distance - skinWidth);
            if (landY >= pos.y + dy - skinWidth) {
                flags_ |= CollidedBelow;
                pos.y = Mathf::Max(landY, pos.y + dy);
            } else {
                pos.y += dy;
            }
        } else {
            pos.y += dy;
        }
    } else {
        RaycastHit hit;
        if (Sweep(w, start, pos, Vector3::up(), dy + skinWidth, 0, false, hit)) {
            pos.y += Mathf::Max(0.0f, Mathf::Min(dy, hit.distance - skinWidth));
            flags_ |= CollidedAbove;
        } else {
            pos.y += dy;
        }
    }

    t.SetPosition(pos);
    grounded_ = (flags_ & CollidedBelow) != 0;
    float dt = Time().deltaTime();
    velocity_ = dt > 0 ? (pos - start) / dt : Vector3::zero();
    return flags_;
}

bool CharacterController::SimpleMove(Vector3 speed) {
    float dt = Time().deltaTime();
    constexpr float kGravity = 9.81f;
    Move(Vector3(speed.x * dt, -kGravity * dt, speed.z * dt));
    return grounded_;
}

}  // namespace engine
