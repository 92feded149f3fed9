#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <unordered_map>
#include <utility>

#include "engine/Log.h"
#include "engine/anim/ComponentTicker.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/ShapeField.h"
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

void WatchMoved(uint32_t w);
void WatchGone(uint32_t w);

struct State {
    ComponentTicker<Collider> colliders{FramePhase::FixedUpdate, &Physics::SimulateTriggers};
    std::array<uint32_t, 32> ignore{};  // bit j of row i: layers i and j do not meet
    bool hitTriggers = true;
    std::vector<Pair> touching;  // trigger pairs overlapping after the last pass
    std::vector<Collider*> live;  // the trigger pass's working lists
    std::vector<Pair> now, previous;
    // The broad phase of movers: every collider in a slot (slots are reused), with what a move
    // derives from its parent chain (the chain's largest scale, how far the pivot can lie from
    // the root, the root's and the pivot's positions, the shape's reach), filed in the cells of
    // a uniform grid over x and z that its reach around the pivot covers. The transforms on a
    // collider's chain are followed (Transform's watch slots), so a change anywhere on the
    // chain marks the collider for a new derivation at the next query; the reach, which reads
    // the collider's own fields, is taken again at every query. A collider leaves its slot in
    // its destructor, so c is good while the slot is used.
    struct Shape {
        ObjectId id;
        Collider* c = nullptr;  // null: a free slot
        const Transform* t = nullptr;
        uint64_t seq = 0;  // creation order
        bool dirty = true;
        bool always = true;  // in no cell: a candidate of every query
        uint32_t mark = 0;   // the last query that took it
        float scale = 1, away = 0, reach = -1;
        Vector3 rootPos, pivot;
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // the cells it is filed in
        std::vector<std::pair<uint32_t, uint32_t>> chain;  // watch slot and its generation, pivot up
    };
    struct Watch {
        const Transform* t = nullptr;
        uint32_t generation = 0;
        std::vector<uint32_t> shapes;  // may hold stale slots: they are only told once too often
    };
    std::vector<Shape> shapes;
    std::vector<uint32_t> freeShapes;
    std::vector<uint32_t> order;  // used slots in creation order
    std::vector<uint32_t> dirty, always, found;
    std::vector<Watch> watches{1};  // slot 0 means "not followed"
    std::vector<uint32_t> freeWatches;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
    uint64_t nextSeq = 0;
    // shapeValueChanges when the reaches were last taken again.
    uint64_t reachesTakenAt = ~uint64_t(0);
    uint32_t queries = 0;

    State() { Transform::SetWatchHooks(&WatchMoved, &WatchGone); }
    ~State() { Transform::SetWatchHooks(nullptr, nullptr); }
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


constexpr float kCell = 2.0f;        // a grid cell's side in world units
constexpr int64_t kMaxCells = 1024;  // a shape or query over more cells goes past the grid
constexpr size_t kCellRoom = 8;      // walkers pass through a cell: room for a few at once
constexpr size_t kFoundRoom = 256;   // shapes one query finds
// The cells made ahead at map load have room for a crowd: walkers in rows a few units apart,
// each filed in the cells its reach covers, stand more than a dozen to a cell at times.
constexpr size_t kReservedCellRoom = 32;
constexpr int64_t kMaxReservedCells = int64_t(1) << 15;  // 4 MB of room at most

uint64_t CellKey(int32_t x, int32_t z) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(z); }

// The cells that [x0f, x1f] x [z0f, z1f] touches; false when that is not a small finite range.
bool CellRange(float x0f, float z0f, float x1f, float z1f, int32_t& x0, int32_t& z0, int32_t& x1, int32_t& z1) {
    const double ax = std::floor(double(x0f) / kCell), bx = std::floor(double(x1f) / kCell);
    const double az = std::floor(double(z0f) / kCell), bz = std::floor(double(z1f) / kCell);
    if (!(ax <= bx && az <= bz)) return false;  // NaN included
    if (!((bx - ax + 1) * (bz - az + 1) <= double(kMaxCells))) return false;
    if (ax < -2e9 || bx > 2e9 || az < -2e9 || bz > 2e9) return false;
    x0 = int32_t(ax), x1 = int32_t(bx), z0 = int32_t(az), z1 = int32_t(bz);
    return true;
}

void MarkDirty(State& s, uint32_t slot) {
    State::Shape& sh = s.shapes[slot];
    if (!sh.c || sh.dirty) return;
    sh.dirty = true;
    s.dirty.push_back(slot);
}

void WatchMoved(uint32_t w) {
    State& s = S();
    if (w >= s.watches.size()) return;
    for (uint32_t slot : s.watches[w].shapes) MarkDirty(s, slot);
}

void WatchGone(uint32_t w) {
    State& s = S();
    if (w == 0 || w >= s.watches.size()) return;
    State::Watch& watch = s.watches[w];
    for (uint32_t slot : watch.shapes) MarkDirty(s, slot);
    watch.shapes.clear();
    watch.t = nullptr;
    ++watch.generation;
    s.freeWatches.push_back(w);
}

void DropFrom(std::vector<uint32_t>& v, uint32_t slot) {
    auto it = std::find(v.begin(), v.end(), slot);
    if (it == v.end()) return;
    *it = v.back();
    v.pop_back();
}

// Takes the shape out of the cells (or the list of shapes every query sees) it is filed in.
void Unfile(State& s, uint32_t slot) {
    State::Shape& sh = s.shapes[slot];
    if (sh.always) DropFrom(s.always, slot);
    for (int32_t x = sh.x0; x <= sh.x1; ++x)
        for (int32_t z = sh.z0; z <= sh.z1; ++z) {
            auto it = s.cells.find(CellKey(x, z));
            if (it != s.cells.end()) DropFrom(it->second, slot);
        }
    sh.always = false;
    sh.x1 = sh.x0 - 1;
}

// The cube of half side r around the pivot holds the shape's bounds; the query's own test
// below reads the same sums, so a shape it keeps is always filed in a cell the query visits.
float CubeHalfSide(Vector3 p, float reach) {
    const float big = Mathf::Max(std::fabs(p.x), Mathf::Max(std::fabs(p.y), std::fabs(p.z)));
    return reach * 1.001f + (big + reach) * 1e-4f + 1e-3f;
}

void File(State& s, uint32_t slot) {
    State::Shape& sh = s.shapes[slot];
    int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool always = true;
    if (sh.t && sh.reach >= 0 && std::isfinite(sh.reach)) {
        const Vector3 p = sh.pivot;
        const float r = CubeHalfSide(p, sh.reach);
        always = !CellRange(p.x - r, p.z - r, p.x + r, p.z + r, x0, z0, x1, z1);
    }
    if (always) x0 = z0 = 0, x1 = z1 = -1;
    if (always == sh.always && x0 == sh.x0 && x1 == sh.x1 && z0 == sh.z0 && z1 == sh.z1) return;
    Unfile(s, slot);
    sh.always = always;
    sh.x0 = x0, sh.z0 = z0, sh.x1 = x1, sh.z1 = z1;
    if (always) {
        s.always.push_back(slot);
        return;
    }
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t z = z0; z <= z1; ++z) {
            std::vector<uint32_t>& cell = s.cells[CellKey(x, z)];
            if (cell.capacity() == 0) cell.reserve(kCellRoom);
            cell.push_back(slot);
        }
}

// Follows the transform at this depth of the shape's chain, unless it already does.
void Follow(State& s, uint32_t slot, size_t depth, const Transform* p) {
    uint32_t w = p->watchSlot();
    if (w == 0) {
        if (!s.freeWatches.empty()) {
            w = s.freeWatches.back();
            s.freeWatches.pop_back();
        } else {
            w = uint32_t(s.watches.size());
            s.watches.emplace_back();
        }
        s.watches[w].t = p;
        p->SetWatchSlot(w);
    }
    const std::pair<uint32_t, uint32_t> link(w, s.watches[w].generation);
    auto& chain = s.shapes[slot].chain;
    if (depth < chain.size() && chain[depth] == link) return;
    auto& list = s.watches[w].shapes;
    if (std::find(list.begin(), list.end(), slot) == list.end()) list.push_back(slot);
    if (depth < chain.size())
        chain[depth] = link;
    else
        chain.push_back(link);
}

void Derive(State& s, uint32_t slot) {
    State::Shape& sh = s.shapes[slot];
    sh.dirty = false;
    if (!sh.t)
        if (const GameObject* go = sh.c->owner()) sh.t = &go->transformRef();
    if (!sh.t) {
        File(s, slot);
        return;
    }
    // A bound of the largest scale axis along the parent chain (rotations are unit; their norm
    // is taken in anyway), and a bound of how far the pivot lies from the root's position (each
    // level's offset at most its length, grown by the levels above).
    const auto length = [](Vector3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); };
    const Transform& t = *sh.t;
    float scale = 1, away = 0;
    const Transform* root = &t;
    size_t depth = 0;
    for (const Transform* p = &t; p; p = p->parentPtr(), ++depth) {
        const Vector3 sc = p->localScale();
        const Quaternion q = p->localRotation();
        const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        const float grow = Mathf::Max(std::fabs(sc.x), Mathf::Max(std::fabs(sc.y), std::fabs(sc.z))) * Mathf::Max(1.0f, n);
        scale *= grow;
        if (p != &t) away *= grow;
        if (p->parentPtr()) away += length(p->localPosition());
        root = p;
        Follow(s, slot, depth, p);
    }
    State::Shape& d = s.shapes[slot];
    if (d.chain.size() > depth) d.chain.resize(depth);
    d.scale = scale;
    d.away = away;
    d.rootPos = root->localPosition();
    d.pivot = t.position();
    d.reach = d.c->PivotReach(scale);
    File(s, slot);
}

// Brings the grid up to date: the shapes whose chain changed, and, after any collider's size
// value changed, those whose reach did (the values count their changes, not their owners, so
// every reach is taken again then).
void Sync(State& s) {
    if (s.reachesTakenAt != shapeValueChanges) {
        s.reachesTakenAt = shapeValueChanges;
        for (uint32_t slot : s.order) {
            State::Shape& sh = s.shapes[slot];
            if (sh.dirty || !sh.t) continue;
            const float reach = sh.c->PivotReach(sh.scale);
            if (reach != sh.reach) {
                sh.reach = reach;
                File(s, slot);
            }
        }
    }
    while (!s.dirty.empty()) {
        const uint32_t slot = s.dirty.back();
        s.dirty.pop_back();
        if (s.shapes[slot].c && s.shapes[slot].dirty) Derive(s, slot);
    }
}

}  // namespace

bool Physics::queriesHitTriggers() { return S().hitTriggers; }
void Physics::SetQueriesHitTriggers(bool on) { S().hitTriggers = on; }

void Physics::AddCollider(Collider* c) {
    State& s = S();
    s.colliders.Add(c);
    uint32_t slot;
    if (!s.freeShapes.empty()) {
        slot = s.freeShapes.back();
        s.freeShapes.pop_back();
    } else {
        slot = uint32_t(s.shapes.size());
        s.shapes.emplace_back();
    }
    State::Shape& sh = s.shapes[slot];
    sh.id = c->objectId();
    sh.c = c;
    sh.t = nullptr;
    sh.seq = s.nextSeq++;
    sh.dirty = true;
    sh.always = true;
    sh.reach = -1;
    sh.chain.clear();
    s.order.push_back(slot);
    s.always.push_back(slot);
    s.dirty.push_back(slot);
}

void Physics::RemoveCollider(Collider* c) {
    State& s = S();
    s.colliders.Remove(c);
    auto it = std::find_if(s.order.begin(), s.order.end(), [&](uint32_t i) { return s.shapes[i].c == c; });
    if (it == s.order.end()) return;
    const uint32_t slot = *it;
    s.order.erase(it);
    Unfile(s, slot);
    State::Shape& sh = s.shapes[slot];
    sh.c = nullptr;
    sh.t = nullptr;
    sh.dirty = false;
    s.freeShapes.push_back(slot);
}

std::vector<Collider*> Physics::LiveColliders() {
    std::vector<Collider*> out;
    for (auto& r : S().colliders.Snapshot())
        if (Collider* c = r.get()) out.push_back(c);
    return out;
}

void Physics::CollidersNear(const Bounds& box, std::vector<Collider*>& out) {
    out.clear();
    State& s = S();
    Sync(s);
    const Vector3 lo = box.min(), hi = box.max();
    const auto length = [](Vector3 v) { return std::fabs(v.x) + std::fabs(v.y) + std::fabs(v.z); };
    std::vector<uint32_t>& found = s.found;
    found.clear();
    // Room for a crowd around the query from the start, not grown as it thickens.
    if (found.capacity() < kFoundRoom) found.reserve(kFoundRoom);
    int32_t x0, z0, x1, z1;
    if (CellRange(lo.x, lo.z, hi.x, hi.z, x0, z0, x1, z1)) {
        if (++s.queries == 0) {
            for (State::Shape& sh : s.shapes) sh.mark = 0;
            s.queries = 1;
        }
        const uint32_t q = s.queries;
        const auto take = [&](const std::vector<uint32_t>& slots) {
            for (uint32_t slot : slots) {
                State::Shape& sh = s.shapes[slot];
                if (sh.mark == q) continue;
                sh.mark = q;
                found.push_back(slot);
            }
        };
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t z = z0; z <= z1; ++z) {
                auto it = s.cells.find(CellKey(x, z));
                if (it != s.cells.end()) take(it->second);
            }
        take(s.always);
        std::sort(found.begin(), found.end(),
                  [&](uint32_t a, uint32_t b) { return s.shapes[a].seq < s.shapes[b].seq; });
    } else {
        found.assign(s.order.begin(), s.order.end());
    }
    for (uint32_t slot : found) {
        State::Shape& sh = s.shapes[slot];
        Collider* c = sh.c;
        if (sh.t) {
            const float reach = sh.reach;
            if (reach >= 0 && std::isfinite(reach)) {
                // Shapes far from the box are passed over on the root's position first.
                const Vector3 o = sh.rootPos;
                const float rough = (reach + sh.away) * 1.01f + 0.01f * (1.0f + length(o)) + 0.01f;
                if (std::isfinite(rough) && (o.x + rough < lo.x || o.x - rough > hi.x || o.y + rough < lo.y ||
                                             o.y - rough > hi.y || o.z + rough < lo.z || o.z - rough > hi.z))
                    continue;
                const Vector3 p = sh.pivot;
                // The world shape is built with its own rounding: leave a margin for it.
                const float r = CubeHalfSide(p, reach);
                // The shape's bounds lie in the cube of half side r around the pivot.
                if (p.x + r < lo.x || p.x - r > hi.x || p.y + r < lo.y || p.y - r > hi.y || p.z + r < lo.z ||
                    p.z - r > hi.z)
                    continue;
            }
        }
        // A collider whose object is already gone (its handle absent) is no candidate.
        if (!Ref<Collider>(sh.id)) continue;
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

void Physics::ReserveArea(float x0f, float z0f, float x1f, float z1f) {
    // One cell of margin: a shape near the edge is filed by its reach around the pivot.
    const double ax = std::floor(double(x0f) / kCell) - 1, bx = std::floor(double(x1f) / kCell) + 1;
    const double az = std::floor(double(z0f) / kCell) - 1, bz = std::floor(double(z1f) / kCell) + 1;
    if (!(ax <= bx && az <= bz) || ax < -2e9 || bx > 2e9 || az < -2e9 || bz > 2e9) return;  // NaN included
    const double count = (bx - ax + 1) * (bz - az + 1);
    if (!(count <= double(kMaxReservedCells))) {
        LogWarningF("physics: an area of {} cells is past the {} kept ahead; its cells come as walkers enter",
                    count, kMaxReservedCells);
        return;
    }
    State& s = S();
    s.cells.reserve(s.cells.size() + size_t(count));
    for (int32_t x = int32_t(ax); x <= int32_t(bx); ++x)
        for (int32_t z = int32_t(az); z <= int32_t(bz); ++z) {
            std::vector<uint32_t>& cell = s.cells[CellKey(x, z)];
            if (cell.capacity() < kReservedCellRoom) cell.reserve(kReservedCellRoom);
        }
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
