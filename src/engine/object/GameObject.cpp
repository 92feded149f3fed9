/*
 * Builds scene nodes, links them into the tree and tears them down. Create gives a node its
 * Transform as the first component, then puts it under a parent or among the roots; the destructor
 * takes the subtree apart again, children before components. Hooks are left to ObjectLifecycle,
 * and walks up or down the tree go through transform_, which must therefore stay set from Create
 * until the destructor.
 */
#include "engine/object/GameObject.h"

#include "engine/object/Component.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

GameObject::GameObject(std::string name) { name_ = std::move(name); }

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    auto* go = new GameObject(std::move(name));
    go->transform_ = new Transform();
    go->transform_->owner_ = go;
    go->components_.push_back(go->transform_);
    if (Transform* p = parent.get()) {
        go->transform_->LinkUnder(p, p->childCount());
        // activeSelf_ starts out true, so the parent's state alone decides the new node's.
        go->activeInHierarchy_ = p->owner()->activeInHierarchy_;
    } else {
        go->scene_ = ObjectLifecycle::activeScene;
        ObjectLifecycle::LinkRoot(*go->transform_);
        go->activeInHierarchy_ = true;
    }
    return Ref<GameObject>(go);
}

GameObject::~GameObject() {
    Transform::StructureChanged();
    // Children first; they must not unlink themselves one by one from a dying parent.
    ChildList children;
    children.swap(transform_->children_);
    for (Transform* c : children) {
        c->parent_ = nullptr;
        delete c->owner();
    }
    transform_->Unlink();
    // Last added goes first, so the Transform in slot 0 outlives the other components; each slot
    // is nulled before its component is deleted.
    for (size_t i = components_.size(); i-- > 0;) {
        Component* c = components_[i];
        components_[i] = nullptr;
        delete c;
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ObjectLifecycle::RefreshActive(*this);
}

void GameObject::SetLayerRecursively(int layer, std::string_view filterTag, int filterTargetLayer) {
    if (!filterTag.empty() && tag_ == filterTag) {
        SetLayer(filterTargetLayer);
        // No filter is passed on, so tags below a match no longer count. With layer 5, filter "UI"
        // and target 8, a "UI" child and its whole subtree get 8 while its siblings get 5.
        for (Transform* c : transform_->children()) c->owner()->SetLayerRecursively(filterTargetLayer);
        return;
    }
    SetLayer(layer);
    for (Transform* c : transform_->children()) c->owner()->SetLayerRecursively(layer, filterTag, filterTargetLayer);
}

Ref<Transform> GameObject::transform() const { return Ref<Transform>(transform_); }

int GameObject::sceneId() const {
    // Create sets scene_ only on roots, so a child's own value means nothing.
    const Transform* t = transform_;
    while (t->parentPtr()) t = t->parentPtr();
    return t->owner()->scene_;
}

void GameObject::Attach(Component* c) {
    c->owner_ = this;
    components_.push_back(c);
    Transform::StructureChanged();
    // Comes last, because Awake may run inside this call and must find the owner and the component
    // list in place.
    ObjectLifecycle::ComponentAttached(*c);
}

const GameObject* GameObject::parentObject() const {
    return transform_->parentPtr() ? transform_->parentPtr()->owner() : nullptr;
}

Ref<Component> GameObject::GetComponentByTypeName(std::string_view typeName) const {
    return Ref<Component>(detail::FindComponentByTypeName(const_cast<GameObject&>(*this), typeName));
}

size_t GameObject::childCount() const { return transform_->children().size(); }

const GameObject* GameObject::childObject(size_t i) const { return transform_->children()[i]->owner(); }

}  // namespace engine

CORV_TYPE_NAMED(engine::GameObject, engine::Object, "GameObject");
