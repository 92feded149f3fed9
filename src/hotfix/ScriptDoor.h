#pragma once
// Doors of instance operations the downloaded scripts call through the static-call door
// (HFManager.InvokeStatic): a script names the component it means by its scene object, or by any
// component of that object, as its first argument; the door runs the operation on the object's
// component of the class. A missing object or component is a logged error and nothing runs.
#include <string>
#include <utility>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"

namespace ILH {

template <class C>
C* DoorTarget(const engine::Ref<engine::GameObject>& go) {
    C* c = go ? go->GetComponent<C>().get() : nullptr;
    if (!c) {
        const engine::TypeInfo* t = engine::TypeRegistry::Of<C>();
        engine::LogErrorF("{} door: {}", t ? t->name() : std::string("script"),
                          go ? "the object given has no such component" : "no object given, or it is gone");
    }
    return c;
}

// The door of the operation M of class C taking A...: OnObject<C, &C::Op, A...>.
template <class C, auto M, class... A>
void OnObject(engine::Ref<engine::GameObject> go, A... a) {
    if (C* c = DoorTarget<C>(go)) (c->*M)(std::move(a)...);
}

}  // namespace ILH
