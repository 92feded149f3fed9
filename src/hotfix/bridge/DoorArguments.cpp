// What a script hands to a compiled door that the plain value conversions do not cover: its
// handles of scene objects and components become the client's handles, its int and byte arrays
// (and int lists) and their text arrays and lists the client's vectors. Asked for by the door's parameter type, so that a
// script's value keeps its script form everywhere else.
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/bridge/SceneCalls.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptRuntime;

MonoClass* ClassOf(const char* name) { return ScriptRuntime::Get().FindClass(name); }

std::int64_t SceneObjectIdOf(MonoObject* o) {
    static MonoClass* k = ClassOf("Corv.SceneObject");
    if (!k || mono_object_get_class(o) != k) return 0;
    static MonoClassField* idField = mono_class_get_field_from_name(k, "id");
    std::int64_t id = 0;
    mono_field_get_value(o, idField, &id);
    return id;
}

// The client object a script handle stands for: the scene object of a Corv.SceneObject, the
// component of a Corv.Component; null for anything else or an object that is gone.
engine::GameObject* HandleObject(MonoObject* o) {
    return dynamic_cast<engine::GameObject*>(UnpackObjectId(SceneObjectIdOf(o)));
}
engine::Component* HandleComponent(MonoObject* o) {
    return dynamic_cast<engine::Component*>(UnpackObjectId(ComponentIdOf(o)));
}

bool IsHandle(MonoObject* o) { return SceneObjectIdOf(o) != 0 || ComponentIdOf(o) != 0; }

// A scene object asked for: the object itself or a component's object. A handle whose object
// is gone gives the empty handle (the door says what is missing); anything else no value.
std::any AsObject(MonoObject* o) {
    if (!IsHandle(o)) return {};
    engine::GameObject* go = HandleObject(o);
    if (!go)
        if (engine::Component* c = HandleComponent(o)) go = c->owner();
    return engine::Ref<engine::GameObject>(go);
}

// A component of type C asked for: the component handed over when it is one, else the first C
// of the object handed over.
template <class C>
std::any AsComponent(MonoObject* o) {
    if (!IsHandle(o)) return {};
    C* found = dynamic_cast<C*>(HandleComponent(o));
    if (!found)
        if (engine::GameObject* go = HandleObject(o)) found = go->GetComponent<C>().get();
    return engine::Ref<C>(found);
}

template <class T>
std::vector<T> ArrayItems(MonoArray* a) {
    std::vector<T> out(mono_array_length(a));
    if (!out.empty()) std::memcpy(out.data(), mono_array_addr_with_size(a, sizeof(T), 0), out.size() * sizeof(T));
    return out;
}

// A T[] as it is, or a List<T> through its own ToArray.
MonoArray* ArrayOf(MonoObject* o, MonoClass* element) {
    MonoClass* k = mono_object_get_class(o);
    if (k == mono_array_class_get(element, 1)) return reinterpret_cast<MonoArray*>(o);
    if (std::strcmp(mono_class_get_name(k), "List`1") != 0 ||
        std::strcmp(mono_class_get_namespace(k), "System.Collections.Generic") != 0)
        return nullptr;
    MonoMethod* toArray = mono_class_get_method_from_name(k, "ToArray", 0);
    MonoObject* a = toArray ? ScriptRuntime::Get().Invoke(toArray, o, nullptr) : nullptr;
    return a && mono_object_get_class(a) == mono_array_class_get(element, 1) ? reinterpret_cast<MonoArray*>(a) : nullptr;
}

template <class T>
std::any AsVector(MonoObject* o, MonoClass* element) {
    MonoArray* a = ArrayOf(o, element);
    return a ? std::any(ArrayItems<T>(a)) : std::any{};
}

// A string[] or List<string>, each item as its text (a null item as the empty text).
std::any AsTexts(MonoObject* o) {
    MonoArray* a = ArrayOf(o, mono_get_string_class());
    if (!a) return {};
    std::vector<std::string> out;
    for (uintptr_t i = 0, n = mono_array_length(a); i < n; ++i) {
        MonoString* item = mono_array_get(a, MonoString*, i);
        out.push_back(item ? ScriptRuntime::FromMono(item) : std::string());
    }
    return out;
}

}  // namespace

std::any DoorArgument(MonoObject* value, const std::type_info& wanted) {
    if (!value) return {};
    if (wanted == typeid(engine::Ref<engine::GameObject>)) return AsObject(value);
    if (wanted == typeid(engine::Ref<engine::Component>)) return AsComponent<engine::Component>(value);
    if (wanted == typeid(engine::Ref<engine::Transform>)) return AsComponent<engine::Transform>(value);
    if (wanted == typeid(engine::Ref<engine::Camera>)) return AsComponent<engine::Camera>(value);
    if (wanted == typeid(std::vector<std::int32_t>)) return AsVector<std::int32_t>(value, mono_get_int32_class());
    if (wanted == typeid(std::vector<std::uint8_t>)) return AsVector<std::uint8_t>(value, mono_get_byte_class());
    if (wanted == typeid(std::vector<std::string>)) return AsTexts(value);
    return {};
}

}  // namespace ILH::bridge
