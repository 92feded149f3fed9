/*
 * Drives Awake, OnEnable, Start, OnDisable and OnDestroy, and keeps the list of roots and the
 * lists of behaviours to start and update. Activation, attachment and the enabled flag lead to
 * Enable or Disable, which keep onEnableCalled_ and BehaviourLists in step. DestroyNow runs the
 * closing hooks through Retire before it frees memory. A hook may destroy or switch objects
 * itself, so RefreshActive and DestroyNow hold Refs across hooks and look at the objects again
 * afterwards.
 */
#include "engine/object/ObjectLifecycle.h"

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Recycled.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/InvokeScheduler.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/object/Transform.h"

namespace engine {

int ObjectLifecycle::activeScene = 0;

namespace {
Transform* g_firstRoot = nullptr;
Transform* g_lastRoot = nullptr;

// Collects, parents first, the nodes whose effective state flips. One becameActive serves them
// all: below a node that turned on only nodes turning on are collected, and likewise for off. A
// child switched off by itself under a parent turning on stays false, so the walk ends there.
void CollectChanged(GameObject& go, bool parentActive, std::vector<Ref<GameObject>>& out, bool& becameActive) {
    bool now = parentActive && go.activeSelf();
    if (now == go.activeInHierarchy()) return;  // the subtree below depends only on this node
    becameActive = now;
    out.push_back(RefOf(go));
    for (Transform* c : go.transformRef().children()) CollectChanged(*c->owner(), now, out, becameActive);
}

// The lists an activation change works with, one pair per nesting level (a hook that
// activates another object starts a change inside this one), kept so that their room is
// reused. Main thread only.
struct ActiveScratch {
    std::vector<Ref<GameObject>> changed;
    std::vector<Ref<Behaviour>> behaviours;
};
// Held by pointer, so an outer level's reference stays good when a deeper one makes this vector
// grow.
std::vector<std::unique_ptr<ActiveScratch>> g_activeScratch;
size_t g_activeDepth = 0;

struct ActiveLevel {
    ActiveScratch& x;
    ActiveLevel() : x(Take()) {}
    ~ActiveLevel() {
        x.changed.clear();
        x.behaviours.clear();
        --g_activeDepth;
    }
    static ActiveScratch& Take() {
        if (g_activeDepth == g_activeScratch.size()) g_activeScratch.push_back(std::make_unique<ActiveScratch>());
        return *g_activeScratch[g_activeDepth++];
    }
};
}  // namespace

Transform* ObjectLifecycle::firstRoot() { return g_firstRoot; }

Transform* ObjectLifecycle::nextRoot(const Transform& t) { return t.nextRoot_; }

// A null before appends at the end. Putting T before B in the list A, B sets T's neighbours to A
// and B, then points A's next and B's prev at T. T must not be linked already.
void ObjectLifecycle::LinkRootBefore(Transform& t, Transform* before) {
    t.isRoot_ = true;
    t.nextRoot_ = before;
    t.prevRoot_ = before ? before->prevRoot_ : g_lastRoot;
    if (t.prevRoot_)
        t.prevRoot_->nextRoot_ = &t;
    else
        g_firstRoot = &t;
    if (before)
        before->prevRoot_ = &t;
    else
        g_lastRoot = &t;
}

void ObjectLifecycle::UnlinkRoot(Transform& t) {
    // Makes the call harmless for a node that has a parent or was unlinked before.
    if (!t.isRoot_) return;
    if (t.prevRoot_)
        t.prevRoot_->nextRoot_ = t.nextRoot_;
    else
        g_firstRoot = t.nextRoot_;
    if (t.nextRoot_)
        t.nextRoot_->prevRoot_ = t.prevRoot_;
    else
        g_lastRoot = t.prevRoot_;
    t.prevRoot_ = t.nextRoot_ = nullptr;
    t.isRoot_ = false;
}

void ObjectLifecycle::LogHookError(const char* hook, const Object& obj, const char* what) {
    std::string where;
    if (auto* c = dynamic_cast<const Component*>(&obj); c && c->owner())
        where = c->owner()->transformRef().GetPath();
    else
        where = obj.name();
    LogErrorF("{} of {} on \"{}\" threw: {}", hook, obj.GetTypeName(), where, what);
}

void ObjectLifecycle::Enable(Behaviour& b) {
    // Set before the hook runs, so an OnEnable that disables its own behaviour is met by a
    // matching Disable.
    b.onEnableCalled_ = true;
    BehaviourLists::Register(b);
    ObjectLifecycle::Guard("OnEnable", b, [&] { b.OnEnable(); });
}

void ObjectLifecycle::Disable(Behaviour& b) {
    // Cleared first, so a nested change made by OnDisable does not run the hook a second time.
    b.onEnableCalled_ = false;
    BehaviourLists::Unregister(b);
    ObjectLifecycle::Guard("OnDisable", b, [&] { b.OnDisable(); });
}

void ObjectLifecycle::RefreshActive(GameObject& go) {
    const Transform* p = go.transformRef().parentPtr();
    // A root counts as having an active parent, so its own flag decides.
    bool parentActive = p ? p->owner()->activeInHierarchy() : true;
    ActiveLevel level;
    std::vector<Ref<GameObject>>& changed = level.x.changed;
    bool becameActive = false;
    CollectChanged(go, parentActive, changed, becameActive);
    if (changed.empty()) return;
    // Flags first, so hooks see the whole tree in its new state.
    for (auto& r : changed) r->activeInHierarchy_ = becameActive;
    std::vector<Ref<Behaviour>>& behaviours = level.x.behaviours;
    for (auto& r : changed) {
        // The behaviours are copied as Refs because a hook may add or remove components, which
        // would upset a loop over components_ itself.
        behaviours.clear();
        GameObject* g = r.get();
        if (!g || g->activeInHierarchy_ != becameActive) continue;  // changed again by a hook
        for (Component* c : g->components_)
            if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.push_back(RefOf(*b));
        for (auto& br : behaviours) {
            Behaviour* b = br.get();
            // Tested for each behaviour, as the hook of the one before may have destroyed this one
            // or its object, or flipped the state back.
            if (!b || !r || r->activeInHierarchy_ != becameActive || b->isDestroyPending()) continue;
            if (becameActive) {
                if (!b->awoken_) {
                    // Marked before the call, so that a change made inside Awake cannot start
                    // Awake again.
                    b->awoken_ = true;
                    Guard("Awake", *b, [&] { b->Awake(); });
                    b = br.get();
                    // Awake may have destroyed the behaviour or switched its object off; OnEnable
                    // is then left out.
                    if (!b || !r || !r->activeInHierarchy_) continue;
                }
                if (b->enabled_ && !b->onEnableCalled_) Enable(*b);
            } else {
                if (b->onEnableCalled_) Disable(*b);
                if ((b = br.get())) {
                    // Reached for disabled behaviours too: they get no OnDisable, but their
                    // routines still end when the object goes inactive.
                    RoutineScheduler::StopAll(*b);
                }
            }
        }
    }
}

void ObjectLifecycle::ComponentAttached(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    // On an inactive object nothing runs yet; RefreshActive gives the Awake when the object first
    // becomes active.
    if (!b || !c.owner()->activeInHierarchy()) return;
    Ref<Behaviour> br = RefOf(*b);
    b->awoken_ = true;
    Guard("Awake", *b, [&] { b->Awake(); });
    if (!(b = br.get()) || !b->owner()->activeInHierarchy() || b->isDestroyPending()) return;
    if (b->enabled_ && !b->onEnableCalled_) Enable(*b);
}

void ObjectLifecycle::EnabledChanged(Behaviour& b) {
    // Under an inactive object the new enabled_ value is merely stored, and RefreshActive reads it
    // on activation.
    if (!b.owner() || !b.owner()->activeInHierarchy() || b.isDestroyPending()) return;
    if (b.enabled_ && !b.onEnableCalled_) {
        if (!b.awoken_) {
            Ref<Behaviour> br = RefOf(b);
            b.awoken_ = true;
            Guard("Awake", b, [&] { b.Awake(); });
            if (!br) return;
        }
        Enable(b);
    } else if (!b.enabled_ && b.onEnableCalled_) {
        Disable(b);
    }
}

// Closes a behaviour's life in a fixed order: pending work stops, OnDisable runs if OnEnable did,
// then OnDestroy if Awake did. A behaviour that never awoke gets no OnDestroy.
void ObjectLifecycle::Retire(Behaviour& b) {
    RoutineScheduler::StopAll(b);
    InvokeScheduler::CancelAll(b);
    if (b.onEnableCalled_) Disable(b);
    if (b.awoken_) ObjectLifecycle::Guard("OnDestroy", b, [&] { b.OnDestroy(); });
    // A hook may have started routines or invokes again.
    RoutineScheduler::StopAll(b);
    InvokeScheduler::CancelAll(b);
    BehaviourLists::Unregister(b);
}

// A destroyed tree's lists take recycled room: a world that drops effects and models at a steady
// rate destroys without going to the heap (a destroy may run inside another's hook, so each call
// keeps lists of its own).
using DestroyedTree = std::vector<Ref<GameObject>, Recycling<Ref<GameObject>>>;

static void CollectTree(GameObject& go, DestroyedTree& out) {
    out.push_back(RefOf(go));
    for (Transform* c : go.transformRef().children()) CollectTree(*c->owner(), out);
}

void ObjectLifecycle::DestroyNow(Object& obj) {
    // A hook may destroy an object that is already going; the outer call finishes the work.
    if (obj.destroying_) return;
    if (auto* go = dynamic_cast<GameObject*>(&obj)) {
        Ref<GameObject> root = RefOf(*go);
        DestroyedTree tree;
        CollectTree(*go, tree);
        // The whole tree is flagged before the first hook, so an OnDestroy that destroys another
        // node of the same tree returns at the check above instead of deleting it under this loop.
        for (auto& r : tree) r->destroyPending_ = r->destroying_ = true;
        std::vector<Ref<Behaviour>, Recycling<Ref<Behaviour>>> behaviours;
        for (auto& r : tree) {
            if (!r) continue;
            behaviours.clear();
            for (Component* c : r->components_) {
                c->destroyPending_ = c->destroying_ = true;
                if (auto* b = dynamic_cast<Behaviour*>(c)) behaviours.push_back(RefOf(*b));
            }
            for (auto& br : behaviours)
                if (Behaviour* b = br.get()) Retire(*b);
        }
        // Read through the Ref again, since hooks have run since it was taken.
        if (GameObject* g = root.get()) delete g;  // unlinks itself, deletes children and components
        return;
    }
    auto* c = dynamic_cast<Component*>(&obj);
    if (!c) {
        delete &obj;
        return;
    }
    if (dynamic_cast<Transform*>(c)) {
        LogErrorF("Destroy: the Transform of \"{}\" cannot be destroyed alone; destroy its object",
                  c->owner() ? c->owner()->transformRef().GetPath() : std::string());
        // The request is refused, so a mark set earlier by MarkDestroyPending is taken back and
        // the Transform lives on as normal.
        c->destroyPending_ = false;
        return;
    }
    Ref<Component> cr = RefOf(*c);
    c->destroyPending_ = c->destroying_ = true;
    if (auto* b = dynamic_cast<Behaviour*>(c)) Retire(*b);
    if (!(c = cr.get())) return;
    if (GameObject* owner = c->owner()) {
        auto& v = owner->components_;
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == c) {
                // Taken out of the owner's list before the delete, which would otherwise leave a
                // dangling pointer there.
                v.erase(v.begin() + std::ptrdiff_t(i));
                break;
            }
        Transform::StructureChanged();
    }
    delete c;
}

void ObjectLifecycle::MarkDestroyPending(Object& obj) { obj.destroyPending_ = true; }

// Deletes a tree without OnDisable or OnDestroy. Behaviours still leave BehaviourLists first,
// because those lists hold raw pointers.
void ObjectLifecycle::DeleteSilently(GameObject& root) {
    DestroyedTree tree;
    CollectTree(root, tree);
    for (auto& r : tree)
        for (Component* c : r->components_) {
            c->destroyPending_ = c->destroying_ = true;
            if (auto* b = dynamic_cast<Behaviour*>(c)) {
                b->onEnableCalled_ = false;
                BehaviourLists::Unregister(*b);
            }
        }
    delete &root;
}

// ---- BehaviourLists

void BehaviourLists::Register(Behaviour& b) {
    // An index of -1 means "not listed", so registering twice adds nothing.
    if (b.updateIndex_ < 0) {
        // Compacting costs a full pass, so it waits for more than 256 holes that also fill over
        // half the list: of 600 slots, 301 holes qualify and 300 do not.
        if (!iterating_ && nulls_ > 256 && nulls_ * 2 > updates_.size()) Compact();
        b.updateIndex_ = int32_t(updates_.size());
        updates_.push_back(&b);
    }
    if (!b.started_ && b.startIndex_ < 0) {
        b.startIndex_ = int32_t(starts_.size());
        starts_.push_back(&b);
    }
}

void BehaviourLists::Unregister(Behaviour& b) {
    if (b.updateIndex_ >= 0) {
        // The slot is nulled, not erased, so the indexes stored in other behaviours and any loop
        // under way stay valid. nulls_ counts holes in updates_ alone.
        updates_[size_t(b.updateIndex_)] = nullptr;
        b.updateIndex_ = -1;
        ++nulls_;
    }
    if (b.startIndex_ >= 0) {
        // A behaviour disabled before its turn loses its place here; with started_ still false,
        // the next Enable queues it again.
        starts_[size_t(b.startIndex_)] = nullptr;
        b.startIndex_ = -1;
    }
}

void BehaviourLists::RunStarts() {
    // Entries added meanwhile (behaviours enabled by a Start) run in the same pass.
    for (size_t i = 0; i < starts_.size(); ++i) {
        Behaviour* b = starts_[i];
        if (!b) continue;
        // Slot and index are released before Start runs, so a Start that disables its own
        // behaviour finds nothing left to clear.
        starts_[i] = nullptr;
        b->startIndex_ = -1;
        if (b->started_) continue;
        b->started_ = true;
        ObjectLifecycle::Guard("Start", *b, [&] { b->Start(); });
    }
    starts_.clear();
}

void BehaviourLists::Compact() {
    if (iterating_ || nulls_ == 0) return;
    size_t w = 0;
    for (size_t r = 0; r < updates_.size(); ++r) {
        // w never overtakes r, so entries move forward in their old order: A, null, B becomes A, B
        // and B's index drops from 2 to 1.
        if (Behaviour* b = updates_[r]) {
            b->updateIndex_ = int32_t(w);
            updates_[w++] = b;
        }
    }
    updates_.resize(w);
    nulls_ = 0;
}

void BehaviourLists::Clear() {
    // Behaviours that live on must read as unlisted, or Register would skip them and Unregister
    // would write to a slot that is gone.
    for (Behaviour* b : updates_)
        if (b) b->updateIndex_ = -1;
    for (Behaviour* b : starts_)
        if (b) b->startIndex_ = -1;
    updates_.clear();
    starts_.clear();
    nulls_ = 0;
}

}  // namespace engine
