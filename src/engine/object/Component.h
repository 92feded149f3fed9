#pragma once
// A part attached to a GameObject. Created with GameObject::AddComponent, owned by the object
// table, destroyed with its object or by Destroy.
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Object.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    Component();
    ~Component() override;

    Ref<GameObject> gameObject() const;
    Ref<Transform> transform() const;
    // Raw access for hot paths inside one frame; never keep it across frames.
    GameObject* owner() const { return owner_; }

    // A component's name is its object's name.
    const std::string& name() const override;
    void SetName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent() const;

    // Whether this is a Behaviour: a test without a cast for walks over many components.
    bool isBehaviour() const { return isBehaviour_; }

protected:
    bool isBehaviour_ = false;

private:
    friend class GameObject;
    friend class ObjectLifecycle;
    friend struct ComponentPlace;
    GameObject* owner_ = nullptr;
    // Where the component registry lists it: its bucket (-1: waiting to be filed, -2: not
    // listed) and its place there.
    long registryBucket_ = -2;
    size_t registryPlace_ = 0;
};

}  // namespace engine

#include "engine/object/GameObject.h"

namespace engine {
template <class T>
Ref<T> Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return owner_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent() const {
    return owner_->GetComponentInParent<T>();
}
}  // namespace engine
