#pragma once
// Engine-internal: activation, awakening and destruction of objects, the behaviour lists the
// frame iterates, and the guarded calls of hooks. Not for game code.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Component;
class GameObject;
class Object;
class Transform;

class ObjectLifecycle {
public:
    // Recomputes activeInHierarchy below go (after its activeSelf or parent changed) and runs
    // Awake/OnEnable/OnDisable of every behaviour whose state changed, parents first.
    static void RefreshActive(GameObject& go);
    // A component just attached: Awake and OnEnable when its object is active.
    static void ComponentAttached(Component& c);
    // Behaviour::SetEnabled on an active object.
    static void EnabledChanged(Behaviour& b);

    // Destroys now: OnDisable and OnDestroy of the tree, then deletes it.
    static void DestroyNow(Object& obj);
    // Destroy(obj) was called: the object dies at the end of the frame.
    static void MarkDestroyPending(Object& obj);
    // Deletes a root without callbacks (reset).
    static void DeleteSilently(GameObject& root);

    // Calls one hook, catching and logging what it throws with its source.
    template <class F>
    static void Guard(const char* hook, const Object& source, F&& f);
    static void LogHookError(const char* hook, const Object& obj, const char* what);

    // Root list of all scenes (in order).
    static Transform* firstRoot();
    static Transform* nextRoot(const Transform& t);
    static void LinkRoot(Transform& t) { LinkRootBefore(t, nullptr); }
    // Links t just before `before` (at the end when null).
    static void LinkRootBefore(Transform& t, Transform* before);
    static void UnlinkRoot(Transform& t);

    // Scene that new roots go to; set by the scene manager.
    static int activeScene;

private:
    static void Enable(Behaviour& b);
    static void Disable(Behaviour& b);
    static void Retire(Behaviour& b);
};

// Behaviours that get per-frame calls (active and enabled), in enabling order, and those
// waiting for Start. Entries of removed behaviours are nulled and compacted between phases.
class BehaviourLists {
public:
    static void Register(Behaviour& b);
    static void Unregister(Behaviour& b);
    static void RunStarts();
    static void Compact();
    static void Clear();
    static std::vector<Behaviour*>& updates() { return updates_; }
    // While iterating, entries are only nulled, never moved.
    static void BeginIterate() { ++iterating_; }
    static void EndIterate() { --iterating_; }

private:
    static inline std::vector<Behaviour*> updates_;
    static inline std::vector<Behaviour*> starts_;
    static inline size_t nulls_ = 0;
    static inline int iterating_ = 0;
    friend class Runtime;
};

}  // namespace engine

#include <exception>

#include "engine/object/MissingObject.h"

template <class F>
void engine::ObjectLifecycle::Guard(const char* hook, const Object& source, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookError(hook, source, e.what());
    } catch (...) {
        LogHookError(hook, source, "unknown exception");
    }
}
