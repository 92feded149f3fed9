#pragma once
// Scene-wide calls on objects: destroy, survive scene loads, find, copy, send messages.
#include <any>
#include <functional>
#include <type_traits>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

namespace engine {

class Behaviour;

// At the end of the frame (or after delay seconds of game time); handles stay valid until
// then. Destroying a GameObject destroys its descendants; a Transform cannot be destroyed alone.
void Destroy(Ref<Object> obj, float delay = 0);
// At once: OnDisable/OnDestroy run inside the call and every handle tests absent after it.
void DestroyImmediate(Ref<Object> obj);
// The same for an object in hand (a behaviour destroying itself: Destroy(this)).
inline void Destroy(Object* obj, float delay = 0) {
    if (obj) Destroy(Ref<Object>(obj), delay);
}
inline void DestroyImmediate(Object* obj) {
    if (obj) DestroyImmediate(Ref<Object>(obj));
}
// Moves the object's root to the scene that survives scene loads.
void DontDestroyOnLoad(Ref<GameObject> obj);

// Active object by name, or by path from a root ("UI Root/Camera"; a leading '/' anchors at
// a root), searched in root order. Empty when none.
Ref<GameObject> FindObject(std::string_view nameOrPath);
// Active objects carrying the tag.
Ref<GameObject> FindWithTag(std::string_view tag);
std::vector<Ref<GameObject>> FindGameObjectsWithTag(std::string_view tag);

// Every root of every loaded scene, in order (survive-load scene last).
std::vector<Ref<GameObject>> AllRootObjects();

namespace detail {
// Visits components of every root's tree in root order until fn returns false.
void VisitAllComponents(bool includeInactive, const std::function<bool(Component&)>& fn);
// The live components that isA accepts, from the registry of live components by type, into
// out (emptied first) in the order of the walk above; inactive subtrees left out unless
// includeInactive. isA tells one type (and those derived from it) for the registry's cache.
void ComponentsOfType(bool includeInactive, bool (*isA)(const Component&), std::vector<Component*>& out);
// Puts components into the order of that walk (roots in order, those that survive scene loads
// last; each object's components in order before its children) and drops those the walk does
// not reach (under a scene being unloaded, or outside every root's tree).
void SortInSceneOrder(std::vector<Component*>& items);
// The registry's bookkeeping (Component's constructor and destructor).
void ComponentCreated(Component& c);
void ComponentDestroyed(Component& c);
// The component of copyRoot's tree at the place srcComp has in srcRoot's tree.
Component* MatchingComponent(const GameObject& srcRoot, const Component& srcComp, const GameObject& copyRoot);
}  // namespace detail

namespace detail {
template <class T>
bool IsA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}
}  // namespace detail

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    std::vector<Component*> found;
    detail::ComponentsOfType(includeInactive, &detail::IsA<T>, found);
    return found.empty() ? Ref<T>() : Ref<T>(dynamic_cast<T*>(found.front()));
}
template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    std::vector<Component*> found;
    detail::ComponentsOfType(includeInactive, &detail::IsA<T>, found);
    std::vector<Ref<T>> out;
    out.reserve(found.size());
    for (Component* c : found) out.push_back(Ref<T>(dynamic_cast<T*>(c)));
    return out;
}

// A copy of original's tree (serialised fields of registered components copied, references
// into the copied tree remapped) named "<name>(Clone)". Under parent keeping the copy's world
// placement when worldPositionStays, its local values otherwise.
Ref<GameObject> Instantiate(Ref<GameObject> original, Ref<Transform> parent = {}, bool worldPositionStays = false);
Ref<GameObject> Instantiate(Ref<GameObject> original, Vector3 position, Quaternion rotation,
                            Ref<Transform> parent = {});
// Copies the component's object and returns the copy's matching component.
template <class T>
Ref<T> Instantiate(Ref<T> original, Ref<Transform> parent = {}, bool worldPositionStays = false)
    requires(!std::is_same_v<T, GameObject>)
{
    if (!original) return {};
    Ref<GameObject> srcGo = original->gameObject();
    Ref<GameObject> copy = Instantiate(srcGo, parent, worldPositionStays);
    if (!copy) return {};
    Component* match = detail::MatchingComponent(*srcGo, *original, *copy);
    return Ref<Component>(match).template as<T>();
}

enum class SendMessageOptions { RequireReceiver, DontRequireReceiver };

// Calls the method registered under that name on every behaviour of the object that has it
// (arg passed when the method takes one). With RequireReceiver, no receiver is a logged error.
void SendMessage(Ref<GameObject> go, std::string_view method, const std::any& arg = {},
                 SendMessageOptions options = SendMessageOptions::RequireReceiver);
// The same on the object and all its descendants (active ones).
void BroadcastMessage(Ref<GameObject> go, std::string_view method, const std::any& arg = {},
                      SendMessageOptions options = SendMessageOptions::RequireReceiver);
// The same on the object and its ancestors.
void SendMessageUpwards(Ref<GameObject> go, std::string_view method, const std::any& arg = {},
                        SendMessageOptions options = SendMessageOptions::RequireReceiver);

// An object that survives scene loads on which code that is no component starts routines.
Behaviour& SharedRoutineRunner();

}  // namespace engine
