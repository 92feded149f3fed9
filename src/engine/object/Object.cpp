/*
 * Ties an object's slot in ObjectTable to its lifetime, taken in the constructor and released in
 * the destructor, and names its type, using the demangled C++ name for unregistered classes.
 */
#include "engine/object/Object.h"

#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

namespace {
int g_nextInstanceId = 1;
}

Object::Object() : id_(ObjectTable::Add(this)), instanceId_(g_nextInstanceId++) {}

Object::~Object() { ObjectTable::Release(id_); }

const TypeInfo* Object::GetTypeInfo() const { return TypeRegistry::OfObject(*this); }

std::string Object::GetTypeName() const {
    if (const TypeInfo* t = GetTypeInfo()) return t->name();
    return detail::DemangledName(typeid(*this));
}

}  // namespace engine

CORV_TYPE_NAMED(engine::Object, engine::Object, "Object");
