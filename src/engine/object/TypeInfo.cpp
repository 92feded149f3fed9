/*
 * Answers questions about a type's name, ancestry and members by walking from the type to its base
 * until base() yields null. Single lookups stop at the first match, so a derived entry hides a
 * base entry of the same name. InvokeStatic goes through FindStaticMethod and calls what it finds.
 */
#include "engine/object/TypeInfo.h"

#include <stdexcept>

#include "engine/object/TypeRegistry.h"

namespace engine {

TypeInfo::TypeInfo(std::string name, std::type_index type, std::type_index base, bool isComponent,
                   std::function<Object*()> factory)
    : name_(std::move(name)), type_(type), baseType_(base), isComponent_(isComponent), factory_(std::move(factory)) {}

std::string_view TypeInfo::shortName() const {
    // The result is a view into name_ and must not outlive this object; a name without a dot is
    // returned whole.
    std::string_view n = name_;
    size_t dot = n.rfind('.');
    return dot == std::string_view::npos ? n : n.substr(dot + 1);
}

const TypeInfo* TypeInfo::base() const {
    if (!baseResolved_) {
        // Registration order across files is unspecified, so the base is found on first use.
        base_ = baseType_ == std::type_index(typeid(void)) ? nullptr : TypeRegistry::Find(baseType_);
        // A base that was not found is looked up again next time, since it may register later; a
        // void base is final at once.
        baseResolved_ = base_ != nullptr || baseType_ == std::type_index(typeid(void));
    }
    return base_;
}

bool TypeInfo::IsSubclassOf(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base())
        if (t == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    // The chain was collected derived first, so it is read backwards. The pointers lead into the
    // fields_ vectors, and a later AddField may invalidate them.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const FieldInfo& f : (*it)->fields_) out.push_back(&f);
    return out;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const FieldInfo& f : t->fields_)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const MethodInfo& m : t->methods_)
            if (m.name == name) return &m;
    return nullptr;
}

const StaticMethodInfo* TypeInfo::FindStaticMethod(std::string_view name, int argCount) const {
    for (const TypeInfo* t = this; t; t = t->base())
        for (const StaticMethodInfo& m : t->staticMethods_)
            if (m.name == name && (argCount < 0 || m.argCount == argCount)) return &m;
    return nullptr;
}

std::any TypeInfo::InvokeStatic(std::string_view name, std::span<const std::any> args) const {
    // Passing the count lets the search go past a derived overload of another count to a fitting
    // one in a base.
    const StaticMethodInfo* m = FindStaticMethod(name, int(args.size()));
    if (!m)
        throw std::invalid_argument("no static method " + name_ + "." + std::string(name) + " of " +
                                    std::to_string(args.size()) + " arguments");
    return m->call(args);
}

}  // namespace engine
