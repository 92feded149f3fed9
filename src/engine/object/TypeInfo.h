#pragma once
// One registered type: its name as scripts and templates see it, its base, a factory, its
// serialised fields and its methods callable by name.
#include <any>
#include <functional>
#include <span>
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

// A static method: any number of arguments, its result (if any) as std::any.
struct StaticMethodInfo {
    std::string name;
    int argCount = 0;
    // Arguments in order; a wrong count or type throws std::invalid_argument / std::bad_any_cast.
    std::function<std::any(std::span<const std::any>)> call;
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
    // Static methods of this class, then of its bases; the first of that name (and argument
    // count when one is given, so overloads by count coexist).
    const std::vector<StaticMethodInfo>& ownStaticMethods() const { return staticMethods_; }
    const StaticMethodInfo* FindStaticMethod(std::string_view name, int argCount = -1) const;
    // Calls the static method by name; throws std::invalid_argument when there is none of
    // that name and count, std::bad_any_cast for an argument of the wrong type.
    std::any InvokeStatic(std::string_view name, std::span<const std::any> args) const;

    void AddField(FieldInfo f) { fields_.push_back(std::move(f)); }
    void AddMethod(MethodInfo m) { methods_.push_back(std::move(m)); }
    void AddStaticMethod(StaticMethodInfo m) { staticMethods_.push_back(std::move(m)); }

private:
    std::string name_;
    std::type_index type_;
    std::type_index baseType_;
    bool isComponent_;
    std::function<Object*()> factory_;
    std::vector<FieldInfo> fields_;
    std::vector<MethodInfo> methods_;
    std::vector<StaticMethodInfo> staticMethods_;
    mutable const TypeInfo* base_ = nullptr;
    mutable bool baseResolved_ = false;
};

}  // namespace engine
