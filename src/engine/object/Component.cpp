/*
 * Answers a component's name, tag and transform from the object that owns it, with empty results
 * while it has no owner, and reports its creation and destruction to the component registry.
 */
#include "engine/object/Component.h"

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

namespace {
// name() and tag() return references, so the ownerless case needs a string that outlives the call.
const std::string kEmpty;
}

Component::Component() { detail::ComponentCreated(*this); }
Component::~Component() { detail::ComponentDestroyed(*this); }

Ref<GameObject> Component::gameObject() const { return Ref<GameObject>(owner_); }

Ref<Transform> Component::transform() const { return owner_ ? owner_->transform() : Ref<Transform>(); }

const std::string& Component::name() const { return owner_ ? owner_->name() : kEmpty; }

void Component::SetName(std::string name) {
    if (owner_) owner_->SetName(std::move(name));
}

const std::string& Component::tag() const { return owner_ ? owner_->tag() : kEmpty; }

bool Component::CompareTag(std::string_view tag) const { return owner_ && owner_->CompareTag(tag); }

}  // namespace engine

CORV_TYPE_NAMED(engine::Component, engine::Object, "Component");
