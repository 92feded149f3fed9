#pragma once
// A node of the scene: name, tag, layer, active flag, a Transform and components.
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class Component;
class Transform;

namespace detail {
// First / every component of type T that visit(fn) reaches; visit stops when fn returns false.
template <class T, class Visit>
Ref<T> FirstOfType(Visit&& visit) {
    Ref<T> found;
    visit([&](Component& c) {
        if (T* t = dynamic_cast<T*>(&c)) {
            found = Ref<T>(t);
            return false;
        }
        return true;
    });
    return found;
}
template <class T, class Visit>
std::vector<Ref<T>> AllOfType(Visit&& visit) {
    std::vector<Ref<T>> out;
    visit([&](Component& c) {
        if (T* t = dynamic_cast<T*>(&c)) out.push_back(Ref<T>(t));
        return true;
    });
    return out;
}
}  // namespace detail

// Scene ids of GameObject::sceneId(): objects that survive scene loads live in this one.
constexpr int kDontDestroyOnLoadScene = -1;
// Roots of an unloaded scene that die at the end of the frame.
constexpr int kUnloadedScene = -3;

class GameObject final : public Object {
public:
    // A new active object under parent (a root of the active scene when parent is empty).
    static Ref<GameObject> Create(std::string name, Ref<Transform> parent = {});

    ~GameObject() override;

    // Runs OnEnable/OnDisable (and a first Awake) of every affected component inside the call.
    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    const std::string& name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer == layer_) return;
        layer_ = layer;
        ++layerChanges_;
    }
    // How many times any object's layer changed: what files objects by layer is still good
    // while the count stays.
    static uint64_t layerChanges() { return layerChanges_; }
    // Sets layer on this object and every descendant; a node whose tag equals a non-empty
    // filterTag gets filterTargetLayer on itself and its whole subtree instead.
    void SetLayerRecursively(int layer, std::string_view filterTag = {}, int filterTargetLayer = 0);

    Ref<Transform> transform() const;
    Transform& transformRef() const { return *transform_; }

    // Scene the object belongs to (its root's scene).
    int sceneId() const;
    // Moves a root (and its tree) to another scene; for the scene manager.
    void SetSceneIdForRoot(int scene) { scene_ = scene; }

    template <class T>
    Ref<T> AddComponent() {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component");
        T* c = new T();
        Attach(c);
        return Ref<T>(c);
    }
    template <class T>
    Ref<T> GetComponent() const {
        for (Component* c : components_)
            if (T* t = dynamic_cast<T*>(c)) return Ref<T>(t);
        return {};
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> out;
        GetComponents(out);
        return out;
    }
    // Appends them to out, whose room a caller asking every frame keeps.
    template <class T>
    void GetComponents(std::vector<Ref<T>>& out) const {
        for (Component* c : components_)
            if (T* t = dynamic_cast<T*>(c)) out.push_back(Ref<T>(t));
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        if (auto r = GetComponent<T>()) return r;
        return AddComponent<T>();
    }
    // This object first, then descendants depth-first.
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return detail::FirstOfType<T>([&](auto&& fn) { VisitTree(includeInactive, fn); });
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        return detail::AllOfType<T>([&](auto&& fn) { VisitTree(includeInactive, fn); });
    }
    // Appends them to out, whose room the caller keeps.
    template <class T, class A>
    void GetComponentsInChildren(bool includeInactive, std::vector<Ref<T>, A>& out) const {
        VisitTree(includeInactive, [&](Component& c) {
            if (T* t = dynamic_cast<T*>(&c)) out.push_back(Ref<T>(t));
            return true;
        });
    }
    // This object first, then its ancestors.
    template <class T>
    Ref<T> GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parentObject())
            if (auto r = g->GetComponent<T>()) return r;
        return {};
    }

    // First component whose registered type is typeName or derives from it (scripts).
    Ref<Component> GetComponentByTypeName(std::string_view typeName) const;

    // Components in the order they were added (the Transform first).
    const ComponentList& components() const { return components_; }
    // Adds a component created elsewhere (the type registry's factories); takes ownership.
    void AttachComponent(Component* c) { Attach(c); }

    // Visits components of this object and its descendants depth-first (skipping inactive
    // subtrees unless includeInactive) until fn returns false. Returns false when stopped.
    template <class F>
    bool VisitTree(bool includeInactive, F&& fn) const {
        return VisitTreeImpl(includeInactive, fn);
    }

private:
    friend class Transform;
    friend class ObjectLifecycle;
    explicit GameObject(std::string name);
    void Attach(Component* c);
    const GameObject* parentObject() const;
    size_t childCount() const;
    const GameObject* childObject(size_t i) const;
    template <class F>
    bool VisitTreeImpl(bool includeInactive, F& fn) const;

    inline static uint64_t layerChanges_ = 0;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    int scene_ = 0;
    Transform* transform_ = nullptr;
    ComponentList components_;
};

template <class F>
bool GameObject::VisitTreeImpl(bool includeInactive, F& fn) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    for (Component* c : components_)
        if (!fn(*c)) return false;
    for (size_t i = 0, n = childCount(); i < n; ++i)
        if (!childObject(i)->VisitTreeImpl(includeInactive, fn)) return false;
    return true;
}
}  // namespace engine

#include "engine/object/Transform.h"
