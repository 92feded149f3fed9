/*
 * Implements the free functions game code calls to find, destroy, clone and message objects, plus
 * the component registry behind type queries. Searches by name or tag walk the scene roots through
 * ForEachRoot, while ComponentsOfType reads the registry's per-type buckets and then sorts its
 * hits back into scene order. Cloning runs in stages: CloneTree builds an inactive tree and
 * records id pairs and copy jobs, then Instantiate copies fields, places the copy and activates it
 * last. Messages gather handles to their targets before calling the first one. The registry and
 * the sort's working lists are static state shared between calls.
 */
#include "engine/object/Objects.h"

#include <algorithm>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/RuntimeState.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

namespace {

// Puts the index in the high half and the generation in the low half, so with a 64-bit size_t two
// different ids never share a hash: index 3, generation 2 gives 0x300000002.
struct ObjectIdHash {
    size_t operator()(ObjectId id) const noexcept { return (size_t(id.index) << 32) ^ id.generation; }
};

// Roots in order: loaded scenes first, the survive-load scene last.
template <class F>
bool ForEachRoot(F&& fn) {
    // Pass 0 takes the roots of ordinary scenes and pass 1 those of the survive-load scene, so the
    // order holds however the two are mixed in the root list. Roots of the unloaded scene are
    // skipped in both passes.
    for (int pass = 0; pass < 2; ++pass)
        for (Transform* t = ObjectLifecycle::firstRoot(); t;) {
            // Read before fn runs, because the callback may unlink or move this root.
            Transform* next = ObjectLifecycle::nextRoot(*t);
            int scene = t->owner()->sceneId();
            bool ddol = scene == kDontDestroyOnLoadScene;
            // A false from fn ends both passes at once and is handed on to the caller, which is
            // how the searches stop at their first hit.
            if (scene != kUnloadedScene && ddol == (pass == 1) && !fn(*t->owner())) return false;
            t = next;
        }
    return true;
}

// Depth-first, parent before children, so an ancestor wins over a descendant of the same name. An
// inactive object hides its whole subtree, since nothing below it can be active in the hierarchy.
Ref<GameObject> FindByNameDeep(GameObject& go, std::string_view name) {
    if (!go.activeInHierarchy()) return {};
    if (go.name() == name) return RefOf(go);
    for (Transform* c : go.transformRef().children())
        if (auto r = FindByNameDeep(*c->owner(), name)) return r;
    return {};
}

}  // namespace

// Only queues the object with its delay, so it is still there when this returns. An empty or stale
// handle is ignored.
void Destroy(Ref<Object> obj, float delay) {
    Object* o = obj.get();
    if (!o) return;
    RuntimeState::AddDeferredDestroy(*o, delay);
}

// Runs the destruction before returning, so raw pointers into the destroyed tree must not be used
// afterwards; handles resolve to nothing.
void DestroyImmediate(Ref<Object> obj) {
    if (Object* o = obj.get()) ObjectLifecycle::DestroyNow(*o);
}

void DontDestroyOnLoad(Ref<GameObject> obj) {
    GameObject* go = obj.get();
    if (!go) return;
    Transform& t = go->transformRef();
    if (t.parentPtr()) {
        // Only roots move between scenes: take the whole tree along.
        t.root()->owner()->SetSceneIdForRoot(kDontDestroyOnLoadScene);
        LogWarningF("DontDestroyOnLoad on \"{}\", which is not a root; its root survives instead", t.GetPath());
        return;
    }
    go->SetSceneIdForRoot(kDontDestroyOnLoadScene);
}

// Three forms are told apart by slashes. "Panel" searches every active tree at any depth, "/Panel"
// matches roots only, and "UI/Panel" or "/UI/Panel" takes a root named "UI" and looks up "Panel"
// from it. Without a match the result is an empty handle.
Ref<GameObject> FindObject(std::string_view nameOrPath) {
    if (nameOrPath.empty()) return {};
    bool anchored = nameOrPath.front() == '/';
    if (anchored) nameOrPath.remove_prefix(1);
    size_t slash = nameOrPath.find('/');
    Ref<GameObject> found;
    if (slash == std::string_view::npos && !anchored) {
        ForEachRoot([&](GameObject& root) {
            found = FindByNameDeep(root, nameOrPath);
            return !found;
        });
        return found;
    }
    // With no slash left, find gave npos: substr then takes the whole name and rest stays empty,
    // which selects the root itself.
    std::string_view first = nameOrPath.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : nameOrPath.substr(slash + 1);
    ForEachRoot([&](GameObject& root) {
        if (root.name() != first) return true;
        Ref<Transform> t = rest.empty() ? root.transform() : root.transformRef().Find(rest);
        if (t && t->owner()->activeInHierarchy()) found = t->gameObject();
        // True means go on: several roots may share the first name, so a root whose path fails or
        // leads to an inactive object does not end the search.
        return !found;
    });
    return found;
}

Ref<GameObject> FindWithTag(std::string_view tag) {
    Ref<GameObject> found;
    detail::VisitAllComponents(false, [&](Component& c) {
        // The walk yields components, not objects. Testing the tag only at the Transform checks an
        // object once, however many components it has.
        if (dynamic_cast<Transform*>(&c) && c.owner()->CompareTag(tag)) {
            found = c.gameObject();
            return false;
        }
        return true;
    });
    return found;
}

std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> out;
    detail::VisitAllComponents(false, [&](Component& c) {
        if (dynamic_cast<Transform*>(&c) && c.owner()->CompareTag(tag)) out.push_back(c.gameObject());
        return true;
    });
    return out;
}

// Inactive roots are included, unlike in the searches above.
std::vector<Ref<GameObject>> AllRootObjects() {
    std::vector<Ref<GameObject>> out;
    ForEachRoot([&](GameObject& g) {
        out.push_back(RefOf(g));
        return true;
    });
    return out;
}

// The registry's view of where a component is listed (kept in the component itself).
struct ComponentPlace {
    // Both marks are negative so they cannot collide with a bucket index, which counts from 0.
    static constexpr long kWaiting = -1;
    static constexpr long kUnlisted = -2;
    static long Bucket(const Component& c) { return c.registryBucket_; }
    static size_t Place(const Component& c) { return c.registryPlace_; }
    static void Set(Component& c, long bucket, size_t place) {
        c.registryBucket_ = bucket;
        c.registryPlace_ = place;
    }
};

namespace {

// The live components by their dynamic type. A component is filed once it has its object (its
// constructor has run to the end by then, so its type is read right); until then it waits.
// Each component carries where it is listed (ComponentPlace), so listing and unlisting cost no
// look-up and no room.
struct ComponentRegistry {
    struct Bucket {
        std::vector<Component*> members;
        std::vector<std::pair<bool (*)(const Component&), bool>> accepted;  // cached answers of isA
    };
    std::vector<Component*> waiting;
    std::vector<std::unique_ptr<Bucket>> buckets;
    std::unordered_map<std::type_index, size_t> bucketOf;

    // Any negative bucket selects the waiting list, so Unlist has to rule out kUnlisted before it
    // asks for a list.
    std::vector<Component*>& ListOf(long bucket) { return bucket < 0 ? waiting : buckets[size_t(bucket)]->members; }
    void List(Component* c, long bucket) {
        std::vector<Component*>& list = ListOf(bucket);
        ComponentPlace::Set(*c, bucket, list.size());
        list.push_back(c);
    }
    // Removes in constant time by moving the last entry into the gap. From [A, B, C], removing A
    // gives [C, B] and C's stored place becomes 0; removing C only pops. Order within a list
    // therefore means nothing, and queries must sort. A second call for the same component does
    // nothing.
    void Unlist(Component* c) {
        const long bucket = ComponentPlace::Bucket(*c);
        if (bucket == ComponentPlace::kUnlisted) return;
        const size_t place = ComponentPlace::Place(*c);
        ComponentPlace::Set(*c, ComponentPlace::kUnlisted, 0);
        std::vector<Component*>& list = ListOf(bucket);
        if (place + 1 < list.size()) {
            list[place] = list.back();
            ComponentPlace::Set(*list[place], bucket, place);
        }
        list.pop_back();
    }
    void FileWaiting() {
        for (size_t i = 0; i < waiting.size();) {
            Component* c = waiting[i];
            if (!c->owner()) {
                ++i;
                continue;
            }
            Unlist(c);  // takes it out of waiting (the last one moves to i)
            const std::type_index type(typeid(*c));
            // The new type is given the index that the push_back below fills. Buckets are never
            // removed, even when empty, so stored indices stay valid.
            auto [it, added] = bucketOf.try_emplace(type, buckets.size());
            if (added) buckets.push_back(std::make_unique<Bucket>());
            List(c, long(it->second));
        }
    }
};

ComponentRegistry& Registry() {
    // Never destroyed: components held in static storage may die after any other static.
    static ComponentRegistry* r = new ComponentRegistry();
    return *r;
}

}  // namespace

void detail::ComponentCreated(Component& c) { Registry().List(&c, ComponentPlace::kWaiting); }

void detail::ComponentDestroyed(Component& c) { Registry().Unlist(&c); }

// The answer of isA depends on the dynamic type alone, so one member speaks for its whole bucket
// and the answer is cached under the function's address. An isA that looked at a component's state
// would break this cache.
void detail::ComponentsOfType(bool includeInactive, bool (*isA)(const Component&), std::vector<Component*>& out) {
    out.clear();
    ComponentRegistry& r = Registry();
    r.FileWaiting();
    for (auto& b : r.buckets) {
        // An empty bucket has no member to put to isA, and front() on it would be undefined.
        if (b->members.empty()) continue;
        auto known = std::find_if(b->accepted.begin(), b->accepted.end(), [&](const auto& a) { return a.first == isA; });
        if (known == b->accepted.end()) {
            b->accepted.emplace_back(isA, isA(*b->members.front()));
            // emplace_back may reallocate and invalidate known, so it is taken afresh afterwards.
            known = b->accepted.end() - 1;
        }
        if (!known->second) continue;
        for (Component* c : b->members)
            if (includeInactive || c->owner()->activeInHierarchy()) out.push_back(c);
    }
    SortInSceneOrder(out);
}

// Reorders items to match the scene walk, and drops those without an object or whose root is not
// walked, such as roots of the unloaded scene. For the first component on the third child of root
// 1, the keys are gathered as 0, -1, 2, 1 and reversed to 1, 2, -1, 0. The root's own first
// component has 1, -1, 0 and sorts ahead, because -1 is below every sibling place.
void detail::SortInSceneOrder(std::vector<Component*>& items) {
    if (items.empty()) return;
    // Each walked root's place, sorted by address for the look-ups below.
    static std::vector<std::pair<const Transform*, int>> rootPlace;
    rootPlace.clear();
    int place = 0;
    ForEachRoot([&](GameObject& root) {
        rootPlace.push_back({&root.transformRef(), place++});
        return true;
    });
    std::sort(rootPlace.begin(), rootPlace.end(),
              [](const auto& a, const auto& b) { return std::less<const Transform*>()(a.first, b.first); });
    // Each item's place in the walk as a run of numbers from the root down: the root's place,
    // the sibling places, then a mark that puts an object's own components before its children,
    // then the component's place on its object.
    // Working lists kept between calls (nothing in here calls out, so no call nests).
    static std::vector<int> keys;
    // Offsets rather than pointers, because keys may reallocate while runs are still being added.
    static std::vector<std::pair<uint32_t, uint32_t>> runs;  // start and length in keys
    static std::vector<Component*> kept;
    static std::vector<uint32_t> order;
    keys.clear();
    runs.clear();
    kept.clear();
    for (Component* c : items) {
        const GameObject* go = c->owner();
        if (!go) continue;
        const auto& comps = go->components();
        const size_t start = keys.size();
        keys.push_back(int(std::find(comps.begin(), comps.end(), c) - comps.begin()));
        keys.push_back(-1);
        const Transform* t = &go->transformRef();
        for (; t->parentPtr(); t = t->parentPtr()) {
            const auto& sib = t->parentPtr()->children();
            keys.push_back(int(std::find(sib.begin(), sib.end(), t) - sib.begin()));
        }
        auto it = std::lower_bound(rootPlace.begin(), rootPlace.end(), t, [](const auto& a, const Transform* b) {
            return std::less<const Transform*>()(a.first, b);
        });
        if (it == rootPlace.end() || it->first != t) {
            // Takes back the half-built run, so kept and runs stay in step, entry for entry.
            keys.resize(start);
            continue;
        }
        keys.push_back(it->second);
        std::reverse(keys.begin() + std::ptrdiff_t(start), keys.end());
        runs.push_back({uint32_t(start), uint32_t(keys.size() - start)});
        kept.push_back(c);
    }
    order.resize(kept.size());
    for (uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sorts indices instead of the components, since each comparison needs the run that belongs to
    // the same position in kept.
    std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) {
        const int* ka = keys.data() + runs[a].first;
        const int* kb = keys.data() + runs[b].first;
        return std::lexicographical_compare(ka, ka + runs[a].second, kb, kb + runs[b].second);
    });
    items.clear();
    for (uint32_t i : order) items.push_back(kept[i]);
}

// Unlike ComponentsOfType this walks the trees themselves, so it needs no sort and can stop early
// when fn returns false.
void detail::VisitAllComponents(bool includeInactive, const std::function<bool(Component&)>& fn) {
    ForEachRoot([&](GameObject& root) { return root.VisitTree(includeInactive, [&](Component& c) { return fn(c); }); });
}

namespace {

// One pending field copy. It waits until the whole tree exists, because a field may refer to an
// object that is cloned later.
struct CopyJob {
    const Component* src;
    Component* dst;
    const TypeInfo* type;
};

// Copies structure, tags, layers, local placement and enabled flags, but no registered fields.
// Each copied object, transform and component enters its id pair in map, and each component other
// than the transform adds a job.
GameObject* CloneTree(const GameObject& src, Ref<Transform> parent, bool isRoot,
                      std::unordered_map<ObjectId, ObjectId, ObjectIdHash>& map, std::vector<CopyJob>& jobs) {
    Ref<GameObject> copy = GameObject::Create(src.name(), parent);
    GameObject* go = copy.get();
    // The root stays inactive until every field is set, so nothing wakes early.
    go->SetActive(isRoot ? false : src.activeSelf());
    go->SetTag(src.tag());
    go->SetLayer(src.layer());
    const Transform& st = src.transformRef();
    Transform& dt = go->transformRef();
    dt.SetLocalPosition(st.localPosition());
    dt.SetLocalRotation(st.localRotation());
    dt.SetLocalScale(st.localScale());
    map[src.objectId()] = go->objectId();
    map[st.objectId()] = dt.objectId();
    for (Component* c : src.components()) {
        // GameObject::Create already supplied the copy's transform, whose values and id are
        // handled above.
        if (c == &st) continue;
        const TypeInfo* t = c->GetTypeInfo();
        if (!t || !t->canCreate()) {
            LogWarningF("Instantiate: {} on \"{}\" is not a registered type and is not copied", c->GetTypeName(),
                        st.GetPath());
            continue;
        }
        auto* nc = static_cast<Component*>(t->Create());
        go->AttachComponent(nc);
        if (auto* sb = dynamic_cast<const Behaviour*>(c)) static_cast<Behaviour*>(nc)->SetEnabled(sb->enabled());
        map[c->objectId()] = nc->objectId();
        jobs.push_back({c, nc, t});
    }
    for (Transform* child : st.children()) CloneTree(*child->owner(), dt.transform(), false, map, jobs);
    return go;
}

}  // namespace

Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent, bool worldPositionStays) {
    GameObject* src = original.get();
    if (!src) {
        LogError("Instantiate: the original is missing");
        return {};
    }
    std::unordered_map<ObjectId, ObjectId, ObjectIdHash> map;
    std::vector<CopyJob> jobs;
    // Built without a parent even when one is given, so the walk over the original never meets the
    // copy, not even if the parent lies inside the original.
    GameObject* go = CloneTree(*src, {}, true, map, jobs);
    Ref<GameObject> copy = RefOf(*go);
    const std::string path = src->transformRef().GetPath();
    FieldContext ctx;
    ctx.source = path;
    // References within the cloned tree are turned to their copies, and ids not in the map pass
    // through unchanged. A field naming a child of the original thus names the copy's child, while
    // one naming an object elsewhere still names that same object.
    ctx.remap = [&map](ObjectId id) {
        auto it = map.find(id);
        return it == map.end() ? id : it->second;
    };
    for (auto& job : jobs) {
        for (const FieldInfo* f : job.type->AllFields()) {
            ctx.error.clear();
            if (!f->set(*job.dst, f->get(*job.src), ctx))
                LogWarningF("Instantiate: field {}.{} of \"{}\" not copied: {}", job.type->name(), f->name, ctx.source,
                            ctx.error);
        }
    }
    go->SetName(src->name() + "(Clone)");
    Transform& t = go->transformRef();
    // The copy is still a root here, so its local scale is its world scale. With a parent and
    // worldPositionStays false this is skipped, and the local values from CloneTree count relative
    // to the new parent: local (1,0,0) stays (1,0,0) under it.
    if (!parent || worldPositionStays) {
        t.SetPosition(src->transformRef().position());
        t.SetRotation(src->transformRef().rotation());
        t.SetLocalScale(src->transformRef().lossyScale());
    }
    if (parent) t.SetParent(parent, worldPositionStays);
    // Comes last, so that hooks woken by it see the fields, name, placement and parent already
    // set. An original that is itself inactive yields an inactive copy.
    if (copy) copy->SetActive(src->activeSelf());
    return copy;
}

Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 position, Quaternion rotation, Ref<Transform> parent) {
    if (!original) {
        LogError("Instantiate: the original is missing");
        return {};
    }
    // Built as a root so the placement is world placement, then attached keeping it.
    Ref<GameObject> copy = Instantiate(original, {}, false);
    // Activation inside the call above may run hooks that destroy the copy, so the handle is
    // tested again.
    if (!copy) return {};
    copy->transformRef().SetPositionAndRotation(position, rotation);
    if (parent) copy->transformRef().SetParent(parent, true);
    return copy;
}

// Finds the counterpart by position, not by id: the same child indices down from the root, then
// the same rank among components of the exact same type. Returns null when srcComp is not under
// srcRoot or the copy has no such place.
Component* detail::MatchingComponent(const GameObject& srcRoot, const Component& srcComp, const GameObject& copyRoot) {
    // Child indices from the root down to the component's object.
    std::vector<int> path;
    const Transform* t = srcComp.owner() ? &srcComp.owner()->transformRef() : nullptr;
    while (t && t != &srcRoot.transformRef()) {
        path.push_back(t->GetSiblingIndex());
        t = t->parentPtr();
    }
    if (!t) return nullptr;
    const GameObject* g = &copyRoot;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (*it >= g->transformRef().childCount()) return nullptr;
        g = g->transformRef().children()[size_t(*it)]->owner();
    }
    // The k-th component of the same type.
    int k = 0;
    for (Component* c : srcComp.owner()->components()) {
        if (c == &srcComp) break;
        if (typeid(*c) == typeid(srcComp)) ++k;
    }
    // k drops only on a type match. For the second A in [Transform, A, B, A] k is 1: the first A
    // lowers it to 0 and the second is returned.
    for (Component* c : g->components())
        if (typeid(*c) == typeid(srcComp) && k-- == 0) return c;
    return nullptr;
}

namespace {
// Targets are handles because a called method may destroy a later target, which is then skipped.
void Deliver(std::vector<Ref<Behaviour>>& targets, std::string_view method, const std::any& arg,
             SendMessageOptions options, std::string_view where) {
    bool received = false;
    for (auto& r : targets) {
        Behaviour* b = r.get();
        if (!b) continue;
        // The |= evaluates the call every time, so later behaviours still get the message after
        // one has received it.
        ObjectLifecycle::Guard("SendMessage", *b, [&] { received |= b->CallMethod(method, arg); });
    }
    if (!received && options == SendMessageOptions::RequireReceiver)
        LogErrorF("SendMessage \"{}\" to \"{}\": no behaviour has that method", method, where);
}
void CollectBehaviours(const GameObject& go, std::vector<Ref<Behaviour>>& out) {
    for (Component* c : go.components())
        if (auto* b = dynamic_cast<Behaviour*>(c)) out.push_back(RefOf(*b));
}
}  // namespace

void SendMessage(Ref<GameObject> go, std::string_view method, const std::any& arg, SendMessageOptions options) {
    GameObject* g = go.get();
    if (!g) return;
    std::vector<Ref<Behaviour>> targets;
    CollectBehaviours(*g, targets);
    Deliver(targets, method, arg, options, g->transformRef().GetPath());
}

// Collects first and delivers afterwards, so methods may change the tree without disturbing the
// walk. Inactive objects are left out, whereas SendMessage and SendMessageUpwards make no such
// test here.
void BroadcastMessage(Ref<GameObject> go, std::string_view method, const std::any& arg, SendMessageOptions options) {
    GameObject* g = go.get();
    if (!g) return;
    std::vector<Ref<Behaviour>> targets;
    g->VisitTree(false, [&](Component& c) {
        if (auto* b = dynamic_cast<Behaviour*>(&c)) targets.push_back(RefOf(*b));
        return true;
    });
    Deliver(targets, method, arg, options, g->transformRef().GetPath());
}

// Targets run from the object itself up to its root.
void SendMessageUpwards(Ref<GameObject> go, std::string_view method, const std::any& arg, SendMessageOptions options) {
    GameObject* g = go.get();
    if (!g) return;
    std::vector<Ref<Behaviour>> targets;
    for (Transform* t = &g->transformRef(); t; t = t->parentPtr()) CollectBehaviours(*t->owner(), targets);
    Deliver(targets, method, arg, options, g->transformRef().GetPath());
}

// Creates the runner on first use, and again whenever the old one has died, since the static
// handle then resolves to nothing. Callers should not keep the reference beyond the runner's life.
Behaviour& SharedRoutineRunner() {
    static Ref<Behaviour> runner;
    if (!runner) {
        Ref<GameObject> go = GameObject::Create("RoutineRunner");
        DontDestroyOnLoad(go);
        runner = go->AddComponent<Behaviour>();
    }
    return *runner;
}

}  // namespace engine
