// The internal calls of Corv.Component, Corv.Transform, the component lookups of
// Corv.SceneObject and a manager's controller table (ILH.GeneralControllerTable). Components
// travel as their table ids, so one that is gone is simply not found.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/bridge/SceneCalls.h"
#include "hotfix/manager/GeneralComponents.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptRuntime;

// Each of these three turns an id from a script into a pointer for the current call, and gives
// null when the id resolves to nothing or to an object of another type. Callers must test the
// result and must not keep it, since the object may be gone by the next call.
engine::Component* ComponentOf(std::int64_t id) { return dynamic_cast<engine::Component*>(UnpackObjectId(id)); }
engine::Transform* TransformOf(std::int64_t id) { return dynamic_cast<engine::Transform*>(UnpackObjectId(id)); }
engine::GameObject* ObjectOf(std::int64_t id) { return dynamic_cast<engine::GameObject*>(UnpackObjectId(id)); }
// The way back, for results handed to scripts. Callers pass what a lookup returned without testing
// it first, so PackObjectId has to accept null here.
std::int64_t IdOf(const engine::Object* o) { return PackObjectId(o); }

// No items give an array of length zero, which a script can tell from the null the callers return
// for a missing object. mono_array_setref is needed because it tells the garbage collector about
// the stored reference; a plain write into the array would not.
MonoArray* Texts(const std::vector<std::string>& items) {
    ScriptRuntime& rt = ScriptRuntime::Get();
    MonoArray* a = mono_array_new(rt.domain(), mono_get_string_class(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) mono_array_setref(a, i, rt.ToMono(items[i]));
    return a;
}

// --- Corv.Component ---

MonoBoolean ComponentExists(std::int64_t id) { return ComponentOf(id) != nullptr; }
std::int64_t ComponentGameObject(std::int64_t id) {
    engine::Component* c = ComponentOf(id);
    return c ? IdOf(c->owner()) : 0;
}
// Null stands for two cases: the component is gone, or the registry has no type for it.
MonoString* ComponentTypeName(std::int64_t id) {
    engine::Component* c = ComponentOf(id);
    const engine::TypeInfo* t = c ? engine::TypeRegistry::OfObject(*c) : nullptr;
    return t ? ScriptRuntime::Get().ToMono(t->name()) : nullptr;
}
// Walks from the object's own type up through its bases, so the most derived name comes first: a
// type C based on B based on A gives C, B, A. A gone component gives null, an unregistered type an
// empty array.
MonoArray* ComponentTypeChain(std::int64_t id) {
    engine::Component* c = ComponentOf(id);
    if (!c) return nullptr;
    std::vector<std::string> chain;
    for (const engine::TypeInfo* t = engine::TypeRegistry::OfObject(*c); t; t = t->base()) chain.push_back(t->name());
    return Texts(chain);
}
// The result is the id of the copied component, not of the object that holds it. A parent id that
// is 0 or no longer resolves becomes an empty Ref and is not reported, unlike in
// TransformSetParent.
std::int64_t ComponentInstantiate(std::int64_t id, std::int64_t parent) {
    engine::Component* c = ComponentOf(id);
    if (!c) {
        engine::LogError("Instantiate: the component to copy is gone");
        return 0;
    }
    engine::Transform* p = TransformOf(parent);
    engine::Ref<engine::Component> copy =
        engine::Instantiate(engine::Ref<engine::Component>(c), p ? engine::Ref<engine::Transform>(p) : engine::Ref<engine::Transform>());
    return IdOf(copy.get());
}

void ComponentDestroy(std::int64_t id, float delay) {
    engine::Component* c = ComponentOf(id);
    if (!c) return;
    // An object cannot be left without its transform.
    if (auto* t = dynamic_cast<engine::Transform*>(c)) {
        engine::LogErrorF("Destroy: the transform of \"{}\" is not destroyed alone; destroy its object", t->GetPath());
        return;
    }
    // The sign of the delay picks the call: -1 destroys at once through DestroyImmediate, while 0
    // and 2.5 both go to Destroy with that delay.
    if (delay < 0) engine::DestroyImmediate(engine::Ref<engine::Object>(c));
    else engine::Destroy(c, delay);
}

// --- Corv.SceneObject ---

MonoString* ObjectGetName(std::int64_t id) {
    engine::GameObject* go = ObjectOf(id);
    return go ? ScriptRuntime::Get().ToMono(go->name()) : nullptr;
}
void ObjectSetName(std::int64_t id, MonoString* name) {
    if (engine::GameObject* go = ObjectOf(id)) go->SetName(ScriptRuntime::FromMono(name));
}
std::int64_t ObjectTransform(std::int64_t id) {
    engine::GameObject* go = ObjectOf(id);
    return go ? IdOf(go->transform().get()) : 0;
}
// The type is chosen by its name in text, so renaming a component type breaks scripts that ask for
// the old name.
std::int64_t ObjectGetComponent(std::int64_t id, MonoString* typeName) {
    engine::GameObject* go = ObjectOf(id);
    return go ? IdOf(go->GetComponentByTypeName(ScriptRuntime::FromMono(typeName)).get()) : 0;
}

// A method the component's type registers, called by name: what the client's own calls by name
// reach (a template's button, SendMessage). False when the component is gone, is no behaviour
// or registers no such method; the method's own failure is the script's exception.
MonoBoolean ComponentCallMethod(std::int64_t id, MonoString* method, MonoObject* arg, MonoBoolean hasArg) {
    // Taken out of the script string first, because both log lines below need it as well as the
    // call.
    const std::string name = ScriptRuntime::FromMono(method);
    // Holds the script exception until the inner block has ended; raising it inside the catch
    // would jump out of the handler before C++ has finished with it.
    MonoException* pending = nullptr;
    bool called = false;
    {
        auto* b = dynamic_cast<engine::Behaviour*>(ComponentOf(id));
        if (!b) {
            engine::LogErrorF("CallMethod {}: the component is gone or no behaviour", name);
            return false;
        }
        try {
            // hasArg separates a call without an argument from one whose argument is null: the
            // first passes an empty any, the second passes whatever ResultToAny makes of null.
            called = b->CallMethod(name, hasArg ? ResultToAny(arg) : std::any{});
            if (!called) engine::LogErrorF("CallMethod: {} has no method {}", b->GetTypeName(), name);
        } catch (const std::exception& e) {
            // The message goes into the script exception here because e ends with this handler.
            pending = mono_get_exception_invalid_operation(e.what());
        }
    }
    // Raised after every C++ object of this call is gone (raising unwinds past them).
    if (pending) mono_raise_exception(pending);
    return called;
}

// --- Corv.Transform ---

struct Vec3 {
    // TransformGet writes this straight through a pointer from the script, so the order, type and
    // number of fields must match the script's own struct.
    float x, y, z;
};
// The output is zeroed before the lookup, so a gone transform reads as 0, 0, 0 for each property,
// scale included.
void TransformGet(std::int64_t id, std::int32_t which, Vec3* out) {
    *out = {0, 0, 0};
    engine::Transform* t = TransformOf(id);
    if (!t) return;
    engine::Vector3 v;
    // The numbers are a contract with the script side and with TransformSet: 0 is position, 1
    // local position, 2 local scale, 3 local angles, and every other value world angles. A new
    // case must be added in both switches, or it silently falls to the world angles.
    switch (which) {
        case 0: v = t->position(); break;
        case 1: v = t->localPosition(); break;
        case 2: v = t->localScale(); break;
        case 3: v = t->localEulerAngles(); break;
        default: v = t->eulerAngles(); break;
    }
    *out = {v.x, v.y, v.z};
}
// Writes all three axes together, so a script that changes only one has to pass the current values
// of the other two.
void TransformSet(std::int64_t id, std::int32_t which, float x, float y, float z) {
    engine::Transform* t = TransformOf(id);
    if (!t) return;
    const engine::Vector3 v{x, y, z};
    switch (which) {
        case 0: t->SetPosition(v); break;
        case 1: t->SetLocalPosition(v); break;
        case 2: t->SetLocalScale(v); break;
        case 3: t->SetLocalEulerAngles(v); break;
        default: t->SetEulerAngles(v); break;
    }
}
// Selector 0 asks for the parent, any other value for the root.
std::int64_t TransformRelative(std::int64_t id, std::int32_t which) {
    engine::Transform* t = TransformOf(id);
    if (!t) return 0;
    return IdOf(which == 0 ? t->parentPtr() : t->root().get());
}
// A gone transform counts as having no children, so a loop over the count simply does not run.
std::int32_t TransformChildCount(std::int64_t id) {
    engine::Transform* t = TransformOf(id);
    return t ? t->childCount() : 0;
}
std::int64_t TransformGetChild(std::int64_t id, std::int32_t index) {
    engine::Transform* t = TransformOf(id);
    return t ? IdOf(t->GetChild(index).get()) : 0;
}
std::int64_t TransformFind(std::int64_t id, MonoString* path) {
    engine::Transform* t = TransformOf(id);
    return t ? IdOf(t->Find(ScriptRuntime::FromMono(path)).get()) : 0;
}
void TransformSetParent(std::int64_t id, std::int64_t parent, MonoBoolean worldPositionStays) {
    engine::Transform* t = TransformOf(id);
    if (!t) return;
    engine::Transform* p = TransformOf(parent);
    // Parent 0 is a request for no parent and passes an empty Ref on. A non-zero id that no longer
    // resolves is refused instead, or the transform would be detached when the script meant to
    // move it under something.
    if (parent != 0 && !p) {
        engine::LogErrorF("SetParent: the new parent of \"{}\" is gone", t->GetPath());
        return;
    }
    t->SetParent(p ? engine::Ref<engine::Transform>(p) : engine::Ref<engine::Transform>(), worldPositionStays != 0);
}
// 0 is also the answer for a first sibling, so it does not show whether the transform still
// exists.
std::int32_t TransformSiblingIndex(std::int64_t id) {
    engine::Transform* t = TransformOf(id);
    return t ? t->GetSiblingIndex() : 0;
}

// --- ILH.GeneralControllerTable: the manager's own map, in place ---

using ControllerMap = std::map<std::string, engine::Ref<engine::Behaviour>>;
// Points into the manager itself, so edits take effect there at once. The pointer lasts no longer
// than the manager, which is why each call fetches it again.
ControllerMap* TableOf(std::int64_t mgr) {
    auto* m = dynamic_cast<GeneralControllerManager*>(UnpackObjectId(mgr));
    return m ? &m->Controllers() : nullptr;
}
std::int32_t TableCount(std::int64_t mgr) {
    ControllerMap* t = TableOf(mgr);
    return t ? std::int32_t(t->size()) : 0;
}
// The keys come in the map's sorted order, not the order of insertion: adding "b" and then "a"
// gives "a", "b". The array is a copy, so a script may remove entries while it walks it.
MonoArray* TableKeys(std::int64_t mgr) {
    ControllerMap* t = TableOf(mgr);
    if (!t) return nullptr;
    std::vector<std::string> keys;
    keys.reserve(t->size());
    for (const auto& [key, value] : *t) keys.push_back(key);
    return Texts(keys);
}
// Tests the key alone, so an entry whose object is empty still counts as contained.
MonoBoolean TableContains(std::int64_t mgr, MonoString* key) {
    ControllerMap* t = TableOf(mgr);
    return t && t->count(ScriptRuntime::FromMono(key)) != 0;
}
// Uses find because operator[] would add an empty entry for each unknown key that is read.
std::int64_t TableGet(std::int64_t mgr, MonoString* key) {
    ControllerMap* t = TableOf(mgr);
    if (!t) return 0;
    auto it = t->find(ScriptRuntime::FromMono(key));
    return it == t->end() ? 0 : IdOf(it->second.get());
}
// Only world objects of the component-driven kind belong in the table (a gone or null one is
// kept as an empty entry, as a dictionary keeps a null).
void TableSet(std::int64_t mgr, MonoString* key, std::int64_t controller) {
    ControllerMap* t = TableOf(mgr);
    const std::string k = ScriptRuntime::FromMono(key);
    if (!t) {
        engine::LogErrorF("Controllers[{}]: the manager is gone", k);
        return;
    }
    auto* b = dynamic_cast<engine::Behaviour*>(UnpackObjectId(controller));
    const engine::TypeInfo* wanted = engine::TypeRegistry::Find("GeneralObjectController");
    const engine::TypeInfo* type = b ? engine::TypeRegistry::OfObject(*b) : nullptr;
    // Only a live behaviour is type-checked; a null b passes and is stored as an empty Ref. If
    // GeneralObjectController is not registered, wanted is null and every live behaviour is
    // refused. An accepted value replaces what the key held.
    if (b && (!wanted || !type || !type->IsSubclassOf(*wanted))) {
        engine::LogErrorF("Controllers[{}]: {} is no GeneralObjectController", k, type ? type->name() : "the object");
        return;
    }
    (*t)[k] = engine::Ref<engine::Behaviour>(b);
}
// True only when an entry was really removed; an unknown key and a gone manager both give false.
MonoBoolean TableRemove(std::int64_t mgr, MonoString* key) {
    ControllerMap* t = TableOf(mgr);
    return t && t->erase(ScriptRuntime::FromMono(key)) != 0;
}
void TableClear(std::int64_t mgr) {
    if (ControllerMap* t = TableOf(mgr)) t->clear();
}

}  // namespace

// Reads the table id out of a script handle. Null and objects of other classes give 0, so callers
// such as OwnerPointer can pass any script object without checking its class first.
std::int64_t ComponentIdOf(MonoObject* handle) {
    if (!handle) return 0;
    // Looked up at the first non-null handle and kept for the rest of the process, which relies on
    // the script class staying loaded.
    static MonoClass* component = ScriptRuntime::Get().FindClass("Corv.Component");
    if (!component || !mono_class_is_subclass_of(mono_object_get_class(handle), component, false)) return 0;
    // Must follow the test above, since the field can only be looked up on a class that was found.
    static MonoClassField* idField = mono_class_get_field_from_name(component, "id");
    std::int64_t id = 0;
    // Copies the field's raw bytes into id, so the script field has to be a 64-bit integer.
    mono_field_get_value(handle, idField, &id);
    return id;
}

// Each name must match the script's declaration exactly, class and method. The cast to const void*
// drops the signature, so the compiler cannot notice a mismatch: when a parameter changes here,
// change the script declaration with it. Registration has to come before a script first uses one
// of these calls.
void RegisterComponentCalls() {
    auto add = [](const char* name, const void* fn) { ScriptRuntime::AddInternalCall(name, fn); };
    add("Corv.Component::NativeExists", reinterpret_cast<const void*>(&ComponentExists));
    add("Corv.Component::NativeGameObject", reinterpret_cast<const void*>(&ComponentGameObject));
    add("Corv.Component::NativeTypeName", reinterpret_cast<const void*>(&ComponentTypeName));
    add("Corv.Component::NativeTypeChain", reinterpret_cast<const void*>(&ComponentTypeChain));
    add("Corv.Component::NativeInstantiate", reinterpret_cast<const void*>(&ComponentInstantiate));
    add("Corv.Component::NativeDestroy", reinterpret_cast<const void*>(&ComponentDestroy));
    add("Corv.Component::NativeCallMethod", reinterpret_cast<const void*>(&ComponentCallMethod));
    add("Corv.SceneObject::NativeGetName", reinterpret_cast<const void*>(&ObjectGetName));
    add("Corv.SceneObject::NativeSetName", reinterpret_cast<const void*>(&ObjectSetName));
    add("Corv.SceneObject::NativeTransform", reinterpret_cast<const void*>(&ObjectTransform));
    add("Corv.SceneObject::NativeGetComponent", reinterpret_cast<const void*>(&ObjectGetComponent));
    add("Corv.Transform::NativeGet", reinterpret_cast<const void*>(&TransformGet));
    add("Corv.Transform::NativeSet", reinterpret_cast<const void*>(&TransformSet));
    add("Corv.Transform::NativeRelative", reinterpret_cast<const void*>(&TransformRelative));
    add("Corv.Transform::NativeChildCount", reinterpret_cast<const void*>(&TransformChildCount));
    add("Corv.Transform::NativeGetChild", reinterpret_cast<const void*>(&TransformGetChild));
    add("Corv.Transform::NativeFind", reinterpret_cast<const void*>(&TransformFind));
    add("Corv.Transform::NativeSetParent", reinterpret_cast<const void*>(&TransformSetParent));
    add("Corv.Transform::NativeSiblingIndex", reinterpret_cast<const void*>(&TransformSiblingIndex));
    // These calls take the manager's id as their first argument, which TableOf resolves, not the
    // id of a controller in the table.
    add("ILH.GeneralControllerTable::NativeCount", reinterpret_cast<const void*>(&TableCount));
    add("ILH.GeneralControllerTable::NativeKeys", reinterpret_cast<const void*>(&TableKeys));
    add("ILH.GeneralControllerTable::NativeContains", reinterpret_cast<const void*>(&TableContains));
    add("ILH.GeneralControllerTable::NativeGet", reinterpret_cast<const void*>(&TableGet));
    add("ILH.GeneralControllerTable::NativeSet", reinterpret_cast<const void*>(&TableSet));
    add("ILH.GeneralControllerTable::NativeRemove", reinterpret_cast<const void*>(&TableRemove));
    add("ILH.GeneralControllerTable::NativeClear", reinterpret_cast<const void*>(&TableClear));
}

}  // namespace ILH::bridge
