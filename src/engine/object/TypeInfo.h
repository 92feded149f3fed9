#pragma once
// One registered type: its name as scripts and templates see it, its base, a factory, its
// serialised fields and its methods callable by name.
#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/object/FieldValue.h"

namespace engine {

class Object;

struct FieldInfo {
    std::string name;
    // Sets the field from a value; false (with ctx.error) when the value does not fit.
    std::function<bool(Object&, const FieldValue&, FieldContext&)> set;
    std::function<FieldValue(const Object&)> get;
    // Whether a value fits the field's type, without an object (ctx.checkOnly is set).
    std::function<bool(const FieldValue&, FieldContext&)> check;
};

struct MethodInfo {
    std::string name;
    int argCount = 0;
    // Calls the method; an argument of the wrong type throws std::bad_any_cast.
    std::function<void(Object&, const std::any&)> call;
};

class TypeInfo {
public:
    TypeInfo(std::string name, std::type_index type, std::type_index base, bool isComponent,
             std::function<Object*()> factory);

    // "Namespace.Class" (C++ "::" shown as ".").
    const std::string& name() const { return name_; }
    // The part after the last '.'.
    std::string_view shortName() const;
    std::type_index cppType() const { return type_; }
    // nullptr for the root of the hierarchy or when the base is not registered.
    const TypeInfo* base() const;
    bool IsSubclassOf(const TypeInfo& other) const;  // true for itself too
    bool isComponent() const { return isComponent_; }
    bool canCreate() const { return bool(factory_); }
    // A new default-constructed instance, or nullptr when the type is abstract.
    Object* Create() const { return factory_ ? factory_() : nullptr; }

    // Own fields and methods (in declaration order).
    const std::vector<FieldInfo>& ownFields() const { return fields_; }
    const std::vector<MethodInfo>& ownMethods() const { return methods_; }
    // Fields of the whole chain, base first.
    std::vector<const FieldInfo*> AllFields() const;
    // Looked up from the most derived class to the base.
    const FieldInfo* FindField(std::string_view name) const;
    const MethodInfo* FindMethod(std::string_view name) const;

    void AddField(FieldInfo f) { fields_.push_back(std::move(f)); }
    void AddMethod(MethodInfo m) { methods_.push_back(std::move(m)); }

private:
    std::string name_;
    std::type_index type_;
    std::type_index baseType_;
    bool isComponent_;
    std::function<Object*()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    mutable const TypeInfo* base_ = nullptr;
    mutable bool baseResolved_ = false;
};

}  // namespace engine
