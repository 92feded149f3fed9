#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <utility>

#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeMath.h"
#include "engine/physics/SphereCollider.h"

namespace engine {
namespace {

constexpr float kGroundRayHeight = 1000.0f;

struct Pair {
    ObjectId trigger;
    ObjectId other;
    bool operator==(const Pair&) const = default;
};

struct State {
    ComponentTicker<Collider> colliders{FramePhase::FixedUpdate, &Physics::SimulateTriggers};
    std::array<uint32_t, 32> ignore{};  // bit j of row i: layers i and j do not meet
    bool hitTriggers = true;
    std::vector<Pair> touching;  // trigger pairs overlapping after the last pass
    std::vector<Collider*> live;  // the trigger pass's working lists
    std::vector<Pair> now, previous;
    // The colliders again, in the same order, with what the broad phase of a move derives from
    // each one's parent chain (its transform, the chain's largest scale, how far the pivot can
    // lie from the root, the root's and the pivot's positions), kept until a transform on the
    // chain changes, so that a move reads most shapes without walking their chain. A collider
    // leaves this list in its destructor, so c is good while it is listed.
    struct Shape {
        ObjectId id;
        Collider* c;
        const Transform* t = nullptr;
        uint64_t at = 0;  // transform stamp the values below were derived at; 0: not yet
        float scale = 1, away = 0;
        Vector3 rootPos, pivot;
    };
    std::vector<Shape> shapes;
};

State& S() {
    static State s;
    return s;
}

bool SeesTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && S().hitTriggers);
}

bool Visible(const Collider& c, int layerMask, bool triggers) {
    if (!c.isLive()) return false;
    if (c.isTrigger && !triggers) return false;
    int layer = c.owner()->layer();
    return layer >= 0 && layer < 32 && (uint32_t(layerMask) & (1u << layer)) != 0;
}

// Every hit of a sphere (radius 0: a ray) along the ray, nearest first.
std::vector<RaycastHit> CastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                QueryTriggerInteraction q, bool keepStartInside) {
    std::vector<RaycastHit> hits;
    if (!(maxDistance >= 0)) return hits;
    Ray r(ray.origin, ray.direction);
    if (r.direction.sqrMagnitude() < 0.5f) return hits;  // zero direction
    bool triggers = SeesTriggers(q);
    S().colliders.ForEach([&](Collider& c) {
        if (!Visible(c, layerMask, triggers)) return;
        RaycastHit h;
        bool inside = false;
        if (!c.Cast(r, radius, maxDistance, h, inside)) return;
        if (inside && !keepStartInside) return;
        h.collider = Ref<Collider>(&c);
        hits.push_back(h);
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// The nearest hit only; allocates nothing, as placement code casts many rays a frame.
bool CastNearest(const Ray& ray, float radius, float maxDistance, int layerMask, QueryTriggerInteraction q,
                 RaycastHit& best) {
    if (!(maxDistance >= 0)) return false;
    Ray r(ray.origin, ray.direction);
    if (r.direction.sqrMagnitude() < 0.5f) return false;
    bool triggers = SeesTriggers(q);
    bool found = false;
    S().colliders.ForEach([&](Collider& c) {
        if (!Visible(c, layerMask, triggers)) return;
        RaycastHit h;
        bool inside = false;
        if (!c.Cast(r, radius, found ? best.distance : maxDistance, h, inside) || inside) return;
        if (found && h.distance >= best.distance) return;
        h.collider = Ref<Collider>(&c);
        best = h;
        found = true;
    });
    return found;
}

bool IsBody(const Collider& c) { return dynamic_cast<const CharacterController*>(&c) || c.attachedRigidbody(); }

// Spheres that stand for a round shape in overlap tests against any other shape.
bool RoundSpheres(const Collider& c, std::vector<std::pair<Vector3, float>>& out) {
    if (auto s = dynamic_cast<const SphereCollider*>(&c)) {
        out.emplace_back(s->worldCenter(), s->worldRadius());
        return true;
    }
    CapsuleCollider::World w;
    if (auto cap = dynamic_cast<const CapsuleCollider*>(&c))
        w = cap->world();
    else if (auto cc = dynamic_cast<const CharacterController*>(&c))
        w = cc->world();
    else
        return false;
    Vector3 a = w.a, b = w.b;
    float r = w.r;
    int n = shape::CoverGaps((b - a).magnitude(), r);
    for (int i = 0; i <= n; ++i) out.emplace_back(Vector3::Lerp(a, b, float(i) / float(n)), r);
    return true;
}

bool Overlaps(const Collider& x, const Collider& y) {
    if (!x.bounds().Intersects(y.bounds())) return false;
    std::vector<std::pair<Vector3, float>> spheres;
    const Collider* other = &y;
    if (!RoundSpheres(y, spheres)) {
        if (!RoundSpheres(x, spheres)) return true;  // two boxes or terrain: their bounds decide
        other = &x;
    }
    for (auto& [c, r] : spheres)
        if (other->OverlapsSphere(c, r)) return true;
    return false;
}

enum class TriggerEvent { Enter, Stay, Exit };
constexpr const char* kTriggerEventNames[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};

void Deliver(Ref<Collider> atRef, Ref<Collider> otherRef, TriggerEvent ev) {
    Collider* at = atRef.get();
    if (!at) return;
    std::vector<Ref<Behaviour>> receivers = at->owner()->GetComponents<Behaviour>();
    if (Rigidbody* body = at->attachedRigidbody().get())
        if (body->owner() != at->owner())
            for (auto& b : body->owner()->GetComponents<Behaviour>()) receivers.push_back(b);
    for (auto& b : receivers) {
        // A hook may destroy either side; later receivers then hear nothing.
        Collider* other = otherRef.get();
        Behaviour* beh = b.get();
        if (!other) return;
        if (!beh || !beh->isActiveAndEnabled()) continue;
        try {
            switch (ev) {
                case TriggerEvent::Enter: beh->OnTriggerEnter(*other); break;
                case TriggerEvent::Stay: beh->OnTriggerStay(*other); break;
                case TriggerEvent::Exit: beh->OnTriggerExit(*other); break;
            }
        } catch (const std::exception& e) {
            LogErrorF("{} of {} on '{}' threw: {}", kTriggerEventNames[int(ev)], beh->GetTypeName(), beh->name(),
                      e.what());
        }
    }
}

}  // namespace

bool Physics::queriesHitTriggers() { return S().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { S().hitTriggers = on; }

void Physics::AddCollider(Collider* c) {
    S().colliders.Add(c);
    S().shapes.push_back({c->objectId(), c});
}
void Physics::RemoveCollider(Collider* c) {
    S().colliders.Remove(c);
    auto& shapes = S().shapes;
    const ObjectId id = c->objectId();
    auto it = std::find_if(shapes.begin(), shapes.end(), [&](const State::Shape& s) { return s.id == id; });
    if (it != shapes.end()) shapes.erase(it);
}

std::vector<Collider*> Physics::LiveColliders() {
    std::vector<Collider*> out;
    for (auto& r : S().colliders.Snapshot())
        if (Collider* c = r.get()) out.push_back(c);
    return out;
}

namespace {

// Whether no transform on the shape's chain changed since its values were derived.
bool Current(const State::Shape& s) {
    if (s.at == 0) return false;
    for (const Transform* p = s.t; p; p = p->parentPtr())
        if (p->changedAt() > s.at) return false;
    return true;
}

void Derive(State::Shape& s) {
    // A bound of the largest scale axis along the parent chain (rotations are unit; their norm
    // is taken in anyway), and a bound of how far the pivot lies from the root's position (each
    // level's offset at most its length, grown by the levels above).
    const auto length = [](Vector3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); };
    const Transform& t = *s.t;
    float scale = 1, away = 0;
    const Transform* root = &t;
    for (const Transform* p = &t; p; p = p->parentPtr()) {
        const Vector3 sc = p->localScale();
        const Quaternion q = p->localRotation();
        const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        const float grow = Mathf::Max(std::fabs(sc.x), Mathf::Max(std::fabs(sc.y), std::fabs(sc.z))) * Mathf::Max(1.0f, n);
        scale *= grow;
        if (p != &t) away *= grow;
        if (p->parentPtr()) away += length(p->localPosition());
        root = p;
    }
    s.scale = scale;
    s.away = away;
    s.rootPos = root->localPosition();
    s.pivot = t.position();
    s.at = Transform::changeCount();
}

}  // namespace

void Physics::CollidersNear(const Bounds& box, std::vector<Collider*>& out) {
    out.clear();
    const Vector3 lo = box.min(), hi = box.max();
    const auto length = [](Vector3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); };
    for (State::Shape& s : S().shapes) {
        Collider* c = s.c;
        if (!s.t)
            if (const GameObject* go = c->owner()) s.t = &go->transformRef();
        if (s.t) {
            if (!Current(s)) Derive(s);
            const float reach = c->PivotReach(s.scale);
            if (reach >= 0 && std::isfinite(reach)) {
                // Shapes far from the box are passed over on the root's position first.
                const Vector3 o = s.rootPos;
                const float rough = (reach + s.away) * 1.01f + 0.01f * (1.0f + length(o)) + 0.01f;
                if (std::isfinite(rough) && (o.x + rough < lo.x || o.x - rough > hi.x || o.y + rough < lo.y ||
                                             o.y - rough > hi.y || o.z + rough < lo.z || o.z - rough > hi.z))
                    continue;
                const Vector3 p = s.pivot;
                // The world shape is built with its own rounding: leave a margin for it.
                const float big = Mathf::Max(std::fabs(p.x), Mathf::Max(std::fabs(p.y), std::fabs(p.z)));
                const float r = reach * 1.001f + (big + reach) * 1e-4f + 1e-3f;
                // The shape's bounds lie in the cube of half side r around the pivot.
                if (p.x + r < lo.x || p.x - r > hi.x || p.y + r < lo.y || p.y - r > hi.y || p.z + r < lo.z ||
                    p.z - r > hi.z)
                    continue;
            }
        }
        // A collider whose object is already gone (its handle absent) is no candidate.
        if (!Ref<Collider>(s.id)) continue;
        out.push_back(c);
    }
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return CastNearest(ray, 0, maxDistance, layerMask, q, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggerInteraction q) {
    return CastAll(ray, 0, maxDistance, layerMask, q, false);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                               QueryTriggerInteraction q) {
    return CastAll(ray, Mathf::Max(radius, 0.0f), maxDistance, layerMask, q, true);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, int layerMask,
                         QueryTriggerInteraction q) {
    // A single sphere cast skips what it starts inside, as the single ray does.
    return CastNearest(ray, Mathf::Max(radius, 0.0f), maxDistance, layerMask, q, hit);
}

std::vector<Ref<Collider>> Physics::OverlapSphere(Vector3 center, float radius, int layerMask, QueryTriggerInteraction q) {
    std::vector<Ref<Collider>> out;
    bool triggers = SeesTriggers(q);
    S().colliders.ForEach([&](Collider& c) {
        if (Visible(c, layerMask, triggers) && c.OverlapsSphere(center, radius)) out.push_back(Ref<Collider>(&c));
    });
    return out;
}

Vector3 Physics::GroundPoint(Vector3 pos, int layerMask) {
    RaycastHit hit;
    if (Raycast(Ray(Vector3(pos.x, kGroundRayHeight, pos.z), Vector3::down()), hit, Mathf::Infinity, layerMask))
        return hit.point;
    return pos;
}

void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) {
        LogErrorF("IgnoreLayerCollision: layers {} and {} must be between 0 and 31", a, b);
        return;
    }
    auto& m = S().ignore;
    if (ignore) {
        m[a] |= 1u << b;
        m[b] |= 1u << a;
    } else {
        m[a] &= ~(1u << b);
        m[b] &= ~(1u << a);
    }
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return false;
    return (S().ignore[a] >> b) & 1u;
}

void Physics::Reset() {
    S().ignore.fill(0);
    S().hitTriggers = true;
    S().touching.clear();
}

void Physics::SimulateTriggers() {
    State& s = S();
    // The pass keeps its lists' room between steps, so that a quiet step allocates nothing
    // (taken out while it runs: a receiver that runs a pass of its own gets new ones).
    std::vector<Collider*> live = std::move(s.live);
    live.clear();
    s.colliders.ForEach([&](Collider& c) {
        if (c.isLive()) live.push_back(&c);
    });
    std::vector<Pair> now = std::move(s.now);
    now.clear();
    for (Collider* t : live) {
        if (!t->isTrigger) continue;
        for (Collider* o : live) {
            if (o == t || o->owner() == t->owner()) continue;
            // Each pair of triggers is considered once, from the one created first.
            if (o->isTrigger && o->GetInstanceID() < t->GetInstanceID()) continue;
            if (!IsBody(*t) && !IsBody(*o)) continue;
            if (GetIgnoreLayerCollision(t->owner()->layer(), o->owner()->layer())) continue;
            Ref<Rigidbody> bt = t->attachedRigidbody(), bo = o->attachedRigidbody();
            if (bt && bt == bo) continue;
            if (Overlaps(*t, *o)) now.push_back({t->objectId(), o->objectId()});
        }
    }
    std::vector<Pair> previous = std::move(s.previous);
    previous.swap(s.touching);
    s.touching.assign(now.begin(), now.end());
    // Exits first, then stays (pairs that overlapped before and still do), then enters, each
    // in a stable order; a pair whose collider is gone ends without a notice.
    for (const Pair& p : previous) {
        if (std::find(now.begin(), now.end(), p) != now.end()) continue;
        Ref<Collider> t(p.trigger), o(p.other);
        if (!t || !o) continue;
        Deliver(t, o, TriggerEvent::Exit);
        Deliver(o, t, TriggerEvent::Exit);
    }
    for (const Pair& p : now) {
        if (std::find(previous.begin(), previous.end(), p) == previous.end()) continue;
        Ref<Collider> t(p.trigger), o(p.other);
        if (!t || !o) continue;
        Deliver(t, o, TriggerEvent::Stay);
        Deliver(o, t, TriggerEvent::Stay);
    }
    for (const Pair& p : now) {
        if (std::find(previous.begin(), previous.end(), p) != previous.end()) continue;
        Ref<Collider> t(p.trigger), o(p.other);
        if (!t || !o) continue;
        Deliver(t, o, TriggerEvent::Enter);
        Deliver(o, t, TriggerEvent::Enter);
    }
    s.live = std::move(live);
    s.now = std::move(now);
    s.previous = std::move(previous);
}

}  // namespace engine
