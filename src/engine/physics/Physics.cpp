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
    std::vector<uint32_t> pairNear;  // the colliders near one trigger
    std::vector<std::pair<Vector3, float>> spheres;  // a round shape's spheres in an overlap test
    std::vector<Ref<Behaviour>> receivers;  // one delivery's receivers
    // The grid: every collider in a slot (slots are reused), with its world bounds, filed in
    // the cells of a uniform grid over x and z that its bounds cover. The transforms on a
    // collider's chain are followed (Transform's watch slots), so a change anywhere on the
    // chain marks the collider for new bounds at the next query; a change of any collider's
    // size value (they count their changes) has every collider's bounds taken again then. A
    // shape whose bounds read more than these (terrain, spheres) or whose casts reach far past
    // its bounds is in no cell but a candidate of every query. A collider leaves its slot in
    // its destructor, so c is good while the slot is used.
    struct Shape {
        ObjectId id;
        Collider* c = nullptr;  // null: a free slot
        const Transform* t = nullptr;
        const GameObject* go = nullptr;  // its object (with t), whose layer a query may read
        uint64_t seq = 0;  // creation order
        bool dirty = true;
        bool always = true;  // in no cell: a candidate of every query
        uint32_t mark = 0;   // the last query that took it
        float scale = 1, reach = -1;  // the chain's largest scale; the shape's reach from its pivot
        float growth = 1;  // how far a sphere cast can meet it, in radii past its bounds
        // What queries read of it, when placed: its world bounds (and their corners) and, for
        // a round shape, the world capsule its every test reads.
        Bounds box;
        Vector3 lo, hi;
        CapsuleShape capsule;
        bool round = false;
        int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // the cells it is filed in
        uint32_t filed = 0;  // its entry in those cells: slot and layer code (see Entry)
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
    // The cells of the area made ahead, by position: a query over a crowd looks up several
    // cells for each mover, and indexing beats hashing. Cells are never taken out of the map,
    // whose elements stay where they are when it grows, so the pointers hold.
    std::vector<std::vector<uint32_t>*> dense;
    int32_t denseX0 = 0, denseZ0 = 0, denseW = 0, denseH = 0;
    uint64_t nextSeq = 0;
    // shapeValueChanges when the reaches were last taken again.
    uint64_t reachesTakenAt = ~uint64_t(0);
    // GameObject::layerChanges() when the cells' layer codes were last checked.
    uint64_t layersTakenAt = 0;
    uint32_t queries = 0;
    bool fullScan = false;  // every query takes every collider (tests compare)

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

// Whether the trigger x (its bounds xb) and y overlap; spheres is the pass's scratch list.
bool Overlaps(const Bounds& xb, const Collider& x, const Collider& y, std::vector<std::pair<Vector3, float>>& spheres) {
    if (!xb.Intersects(y.bounds())) return false;
    spheres.clear();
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
    // The list's room is kept between deliveries (taken out while the hooks run: a hook that
    // makes a delivery of its own gets a list of its own).
    std::vector<Ref<Behaviour>> receivers = std::move(S().receivers);
    receivers.clear();
    at->owner()->GetComponents<Behaviour>(receivers);
    if (Rigidbody* body = at->attachedRigidbody().get())
        if (body->owner() != at->owner()) body->owner()->GetComponents<Behaviour>(receivers);
    for (auto& b : receivers) {
        // A hook may destroy either side; later receivers then hear nothing.
        Collider* other = otherRef.get();
        Behaviour* beh = b.get();
        if (!other) break;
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
    receivers.clear();
    if (receivers.capacity() >= S().receivers.capacity()) S().receivers = std::move(receivers);
}


constexpr float kCell = 2.0f;        // a grid cell's side in world units
constexpr int64_t kMaxCells = 1024;  // a shape or query over more cells goes past the grid
constexpr size_t kCellRoom = 8;      // walkers pass through a cell: room for a few at once
constexpr size_t kFoundRoom = 256;   // shapes one query finds
// Sphere casts look this many radii around their path: a shape whose cast reaches further
// (a box under an unevenly scaled parent) is a candidate of every query.
constexpr float kMaxGrowth = 2.0f;
// The cells made ahead at map load have room for a crowd: walkers in rows a few units apart,
// each filed in the cells its reach covers, stand more than a dozen to a cell at times.
constexpr size_t kReservedCellRoom = 32;
constexpr int64_t kMaxReservedCells = int64_t(1) << 15;  // 4 MB of room at most

// A cell's entry: the shape's slot and, in the top bits, the layer its object had when it
// was filed (kNoLayer: none known, or outside 0-31), so that a query for some layers passes
// over a crowd on others without reading their shapes. The codes are brought up to date
// before every query (Sync), so a skipped entry is one the layer test would leave out.
constexpr uint32_t kSlotBits = 26;
constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;
constexpr uint32_t kNoLayer = 32;
constexpr size_t kMaxSlots = size_t(1) << kSlotBits;

uint32_t LayerCode(const GameObject* go) {
    if (!go) return kNoLayer;
    const int layer = go->layer();
    return layer >= 0 && layer < 32 ? uint32_t(layer) : kNoLayer;
}
uint32_t Entry(uint32_t slot, uint32_t code) { return slot | (code << kSlotBits); }
uint32_t SlotOf(uint32_t entry) { return entry & kSlotMask; }
// Whether an entry may be on one of the layers (always, when the entry's layer is unknown).
bool MayBeOn(uint32_t entry, uint32_t layers) {
    const uint32_t code = entry >> kSlotBits;
    return code == kNoLayer || ((layers >> code) & 1u) != 0;
}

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

// The cell at (x, z), or null when it was never made.
std::vector<uint32_t>* FindCell(State& s, int32_t x, int32_t z) {
    const int64_t dx = int64_t(x) - s.denseX0, dz = int64_t(z) - s.denseZ0;
    if (dx >= 0 && dz >= 0 && dx < s.denseW && dz < s.denseH) return s.dense[size_t(dx * s.denseH + dz)];
    auto it = s.cells.find(CellKey(x, z));
    return it == s.cells.end() ? nullptr : &it->second;
}

// The cell at (x, z), made when needed.
std::vector<uint32_t>& CellAt(State& s, int32_t x, int32_t z) {
    if (std::vector<uint32_t>* cell = FindCell(s, x, z)) return *cell;
    return s.cells[CellKey(x, z)];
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
            if (std::vector<uint32_t>* cell = FindCell(s, x, z)) DropFrom(*cell, sh.filed);
        }
    sh.always = false;
    sh.x1 = sh.x0 - 1;
}

// Whether the grid can place the shape: its bounds read only what is followed (the shapes
// that give a reach from their pivot) and its casts stay near them.
bool Placed(const State::Shape& sh) {
    return sh.t && sh.reach >= 0 && std::isfinite(sh.reach) && sh.growth <= kMaxGrowth;
}

// Takes the shape's bounds (and capsule) again, when placed.
void TakeBounds(State::Shape& sh) {
    if (!Placed(sh)) return;
    sh.round = sh.c->WorldCapsule(sh.capsule);
    sh.box = sh.round ? sh.capsule.bounds() : sh.c->bounds();  // a round shape's bounds are its capsule's
    sh.lo = sh.box.min();
    sh.hi = sh.box.max();
}

void File(State& s, uint32_t slot) {
    State::Shape& sh = s.shapes[slot];
    int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool always = true;
    // Bounds that meet a query's box share a point with it, so they share its cell.
    if (Placed(sh)) always = !CellRange(sh.lo.x, sh.lo.z, sh.hi.x, sh.hi.z, x0, z0, x1, z1);
    if (always) x0 = z0 = 0, x1 = z1 = -1;
    const uint32_t entry = Entry(slot, LayerCode(sh.go));
    if (always == sh.always && x0 == sh.x0 && x1 == sh.x1 && z0 == sh.z0 && z1 == sh.z1 && (always || entry == sh.filed))
        return;
    Unfile(s, slot);
    sh.always = always;
    sh.x0 = x0, sh.z0 = z0, sh.x1 = x1, sh.z1 = z1;
    sh.filed = entry;
    if (always) {
        s.always.push_back(slot);
        return;
    }
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t z = z0; z <= z1; ++z) {
            std::vector<uint32_t>& cell = CellAt(s, x, z);
            if (cell.capacity() == 0) cell.reserve(kCellRoom);
            cell.push_back(entry);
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
        if (const GameObject* go = sh.c->owner()) {
            sh.t = &go->transformRef();
            sh.go = go;
        }
    if (!sh.t) {
        File(s, slot);
        return;
    }
    // A bound of the largest scale axis along the parent chain (rotations are unit; their norm
    // is taken in anyway).
    const Transform& t = *sh.t;
    float scale = 1;
    size_t depth = 0;
    for (const Transform* p = &t; p; p = p->parentPtr(), ++depth) {
        const Vector3 sc = p->localScale();
        const Quaternion q = p->localRotation();
        const float n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
        const float grow = Mathf::Max(std::fabs(sc.x), Mathf::Max(std::fabs(sc.y), std::fabs(sc.z))) * Mathf::Max(1.0f, n);
        scale *= grow;
        Follow(s, slot, depth, p);
    }
    State::Shape& d = s.shapes[slot];
    if (d.chain.size() > depth) d.chain.resize(depth);
    d.scale = scale;
    d.reach = d.c->PivotReach(scale);
    d.growth = d.c->CastGrowth();
    TakeBounds(d);
    File(s, slot);
}

// Brings the grid up to date: the shapes whose chain changed, and, after any collider's size
// value changed, every shape (the values count their changes, not their owners).
void Sync(State& s) {
    if (s.reachesTakenAt != shapeValueChanges) {
        s.reachesTakenAt = shapeValueChanges;
        for (uint32_t slot : s.order) {
            State::Shape& sh = s.shapes[slot];
            if (sh.dirty || !sh.t) continue;
            sh.reach = sh.c->PivotReach(sh.scale);
            TakeBounds(sh);
            File(s, slot);
        }
    }
    // An object changed its layer somewhere: the shapes filed under another layer are filed anew.
    if (s.layersTakenAt != GameObject::layerChanges()) {
        s.layersTakenAt = GameObject::layerChanges();
        for (uint32_t slot : s.order) {
            State::Shape& sh = s.shapes[slot];
            if (!sh.dirty && !sh.always && sh.filed != Entry(slot, LayerCode(sh.go))) File(s, slot);
        }
    }
    while (!s.dirty.empty()) {
        const uint32_t slot = s.dirty.back();
        s.dirty.pop_back();
        if (s.shapes[slot].c && s.shapes[slot].dirty) Derive(s, slot);
    }
}

// The slots of every collider whose world bounds may meet the box [lo, hi] (an axis may be
// unbounded), into found (emptied first, its room kept), in creation order: the candidates a
// query tests exactly, as it would test every collider, so that it finds the same in the same
// order. A collider left out is one whose bounds miss the box; one whose object is gone is no
// candidate. With layers, a collider whose object is on a layer outside them is left out too.
void Near(State& s, Vector3 lo, Vector3 hi, std::vector<uint32_t>& found, uint32_t layers = ~0u) {
    Sync(s);
    found.clear();
    // Room for a crowd around the query from the start, not grown as it thickens.
    if (found.capacity() < kFoundRoom) found.reserve(kFoundRoom);
    int32_t x0, z0, x1, z1;
    if (s.fullScan) {
        found.assign(s.order.begin(), s.order.end());
        std::erase_if(found, [&](uint32_t slot) { return !Ref<Collider>(s.shapes[slot].id); });
        return;
    }
    // A candidate whose bounds miss the box, or whose collider is gone, is left out.
    const auto meets = [&](const State::Shape& sh) {
        // Bounds::Intersects turned round, so that a box of no numbers keeps everything.
        if (Placed(sh) && (sh.lo.x > hi.x || sh.hi.x < lo.x || sh.lo.y > hi.y || sh.hi.y < lo.y || sh.lo.z > hi.z ||
                           sh.hi.z < lo.z))
            return false;
        if (layers != ~0u && sh.go) {
            const int layer = sh.go->layer();
            if (layer >= 0 && layer < 32 && !((layers >> layer) & 1u)) return false;
        }
        return bool(Ref<Collider>(sh.id));
    };
    if (CellRange(lo.x, lo.z, hi.x, hi.z, x0, z0, x1, z1)) {
        if (++s.queries == 0) {
            for (State::Shape& sh : s.shapes) sh.mark = 0;
            s.queries = 1;
        }
        const uint32_t q = s.queries;
        // Each shape once, tested as it is first seen: a crowd's cells hold many shapes that
        // miss the box, and only those that meet it are put in creation order.
        const auto take = [&](const std::vector<uint32_t>& entries) {
            for (uint32_t entry : entries) {
                if (layers != ~0u && !MayBeOn(entry, layers)) continue;
                const uint32_t slot = SlotOf(entry);
                State::Shape& sh = s.shapes[slot];
                if (sh.mark == q) continue;
                sh.mark = q;
                if (meets(sh)) found.push_back(slot);
            }
        };
        for (int32_t x = x0; x <= x1; ++x)
            for (int32_t z = z0; z <= z1; ++z) {
                if (const std::vector<uint32_t>* cell = FindCell(s, x, z)) take(*cell);
            }
        // The shapes in no cell (their list holds bare slots).
        for (uint32_t slot : s.always) {
            State::Shape& sh = s.shapes[slot];
            if (sh.mark == q) continue;
            sh.mark = q;
            if (meets(sh)) found.push_back(slot);
        }
        std::sort(found.begin(), found.end(),
                  [&](uint32_t a, uint32_t b) { return s.shapes[a].seq < s.shapes[b].seq; });
        return;
    }
    for (uint32_t slot : s.order)
        if (meets(s.shapes[slot])) found.push_back(slot);
}

// Calls f on every collider the box [lo, hi] may meet, in creation order. The candidates'
// list is taken out of the state while f runs, so that a query inside f gets a list of its own.
template <class F>
void ForEachNear(Vector3 lo, Vector3 hi, F&& f) {
    State& s = S();
    std::vector<uint32_t> found = std::move(s.found);
    Near(s, lo, hi, found);
    for (uint32_t slot : found) f(*s.shapes[slot].c);
    if (found.capacity() >= s.found.capacity()) s.found = std::move(found);
}

// The box a sphere of this radius sweeps along the ray within maxDistance; an axis the ray
// runs along without a length limit is unbounded that way. The margin covers the casts' own
// rounding.
void SweptBox(const Ray& r, float radius, float maxDistance, Vector3& lo, Vector3& hi) {
    const float inf = Mathf::Infinity;
    const auto axis = [&](float o, float d, float& a, float& b) {
        const float e = o + d * maxDistance;
        if (d == 0) {
            a = b = o;
        } else if (std::isfinite(e)) {
            a = Mathf::Min(o, e), b = Mathf::Max(o, e);
        } else if (d > 0) {
            a = o, b = inf;
        } else if (d < 0) {
            a = -inf, b = o;
        } else {
            a = -inf, b = inf;  // not a number
        }
        const float big = Mathf::Max(std::fabs(o), std::isfinite(maxDistance) ? std::fabs(maxDistance) : 0.0f);
        const float m = radius * kMaxGrowth * 1.001f + (big + radius) * 1e-4f + 1e-3f;
        a -= m, b += m;
    };
    axis(r.origin.x, r.direction.x, lo.x, hi.x);
    axis(r.origin.y, r.direction.y, lo.y, hi.y);
    axis(r.origin.z, r.direction.z, lo.z, hi.z);
}

// Every hit of a sphere (radius 0: a ray) along the ray, nearest first.
std::vector<RaycastHit> CastAll(const Ray& ray, float radius, float maxDistance, int layerMask,
                                QueryTriggerInteraction q, bool keepStartInside) {
    std::vector<RaycastHit> hits;
    if (!(maxDistance >= 0)) return hits;
    Ray r(ray.origin, ray.direction);
    if (r.direction.sqrMagnitude() < 0.5f) return hits;  // zero direction
    bool triggers = SeesTriggers(q);
    Vector3 lo, hi;
    SweptBox(r, radius, maxDistance, lo, hi);
    ForEachNear(lo, hi, [&](Collider& c) {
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

// The nearest hit only; allocates nothing, as placement code casts many rays a frame (the
// height of every walker in a crowd).
bool CastNearest(const Ray& ray, float radius, float maxDistance, int layerMask, QueryTriggerInteraction q,
                 RaycastHit& best) {
    if (!(maxDistance >= 0)) return false;
    Ray r(ray.origin, ray.direction);
    if (r.direction.sqrMagnitude() < 0.5f) return false;
    bool triggers = SeesTriggers(q);
    bool found = false;
    Vector3 lo, hi;
    SweptBox(r, radius, maxDistance, lo, hi);
    ForEachNear(lo, hi, [&](Collider& c) {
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
        if (s.shapes.size() >= kMaxSlots) {
            LogErrorF("physics: more than {} colliders at once; this one takes part in no query", kMaxSlots);
            return;
        }
        slot = uint32_t(s.shapes.size());
        s.shapes.emplace_back();
    }
    State::Shape& sh = s.shapes[slot];
    sh.id = c->objectId();
    sh.c = c;
    sh.t = nullptr;
    sh.go = nullptr;
    sh.seq = s.nextSeq++;
    sh.dirty = true;
    sh.always = true;
    sh.reach = -1;
    sh.growth = 1;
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
    sh.go = nullptr;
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
    Near(s, box.min(), box.max(), s.found);
    for (uint32_t slot : s.found) out.push_back(s.shapes[slot].c);
}

void Physics::CollidersNear(const Bounds& box, std::vector<NearCollider>& out, uint32_t layers) {
    out.clear();
    State& s = S();
    Near(s, box.min(), box.max(), s.found, layers);
    for (uint32_t slot : s.found) {
        const State::Shape& sh = s.shapes[slot];
        NearCollider n;
        n.collider = sh.c;
        if (Placed(sh) && !s.fullScan) {
            n.bounds = sh.box;
            n.capsule = sh.capsule;
            n.round = sh.round;
        } else {
            // Taken now (the full scan takes them so, for the tests that compare).
            n.round = sh.c->WorldCapsule(n.capsule);
            n.bounds = n.round ? n.capsule.bounds() : sh.c->bounds();
        }
        out.push_back(n);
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
    const float big = Mathf::Max(std::fabs(center.x), Mathf::Max(std::fabs(center.y), std::fabs(center.z)));
    const float m = std::fabs(radius) * 1.001f + (big + std::fabs(radius)) * 1e-4f + 1e-3f;
    const Vector3 e(m, m, m);
    ForEachNear(center - e, center + e, [&](Collider& c) {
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

uint32_t Physics::CollidingLayers(int layer) {
    if (layer < 0 || layer > 31) return ~0u;
    return ~S().ignore[size_t(layer)];
}

void Physics::ReserveArea(float x0f, float z0f, float x1f, float z1f) {
    // One cell of margin: shapes near the edge reach past it.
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
    // The index follows the last area made ahead (the map being entered).
    s.dense.assign(size_t(count), nullptr);
    s.denseX0 = int32_t(ax), s.denseZ0 = int32_t(az);
    s.denseW = int32_t(bx - ax + 1), s.denseH = int32_t(bz - az + 1);
    for (int32_t x = int32_t(ax); x <= int32_t(bx); ++x)
        for (int32_t z = int32_t(az); z <= int32_t(bz); ++z) {
            std::vector<uint32_t>& cell = s.cells[CellKey(x, z)];
            if (cell.capacity() < kReservedCellRoom) cell.reserve(kReservedCellRoom);
            s.dense[size_t(int64_t(x - s.denseX0) * s.denseH + (z - s.denseZ0))] = &cell;
        }
}

void Physics::Reset() {
    S().ignore.fill(0);
    S().hitTriggers = true;
    S().touching.clear();
    S().fullScan = false;
}

void Physics::SetFullScan(bool on) { S().fullScan = on; }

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
    std::vector<uint32_t> near = std::move(s.pairNear);
    for (Collider* t : live) {
        if (!t->isTrigger) continue;
        // Only the live colliders whose bounds may meet the trigger's can overlap it; the
        // grid gives them in creation order, the order of the full list.
        const Bounds tb = t->bounds();
        const bool tBody = IsBody(*t);
        const Ref<Rigidbody> bt = t->attachedRigidbody();
        Near(s, tb.min(), tb.max(), near);
        for (uint32_t slot : near) {
            Collider* o = s.shapes[slot].c;
            if (o == t || !o->isLive() || o->owner() == t->owner()) continue;
            // Each pair of triggers is considered once, from the one created first.
            if (o->isTrigger && o->GetInstanceID() < t->GetInstanceID()) continue;
            if (!tBody && !IsBody(*o)) continue;
            if (GetIgnoreLayerCollision(t->owner()->layer(), o->owner()->layer())) continue;
            if (bt && bt == o->attachedRigidbody()) continue;
            if (Overlaps(tb, *t, *o, s.spheres)) now.push_back({t->objectId(), o->objectId()});
        }
    }
    s.pairNear = std::move(near);
    std::vector<Pair> previous = std::move(s.previous);
    previous.swap(s.touching);
    // Room with a margin: the two lists trade places every step, and a crowd a few pairs
    // larger than before then still fits.
    if (s.touching.capacity() < now.size()) s.touching.reserve(now.size() + now.size() / 2 + 16);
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
