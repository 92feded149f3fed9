/*
 * Keeps one process-wide table of types, filled by Register and read by both forms of Find.
 * AddComponentByName and InvokeStatic resolve their type through the name lookup, so they accept
 * full and unambiguous short names alike. The table has no lock, so registration must not overlap
 * with lookups; DemangledName is separate and guards its own cache.
 */
#include "engine/object/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/object/Component.h"

namespace engine {

namespace {

struct Registry {
    // Held by pointer so that a TypeInfo keeps its address as the vector grows; the maps and each
    // type's cached base point at it.
    std::vector<std::unique_ptr<TypeInfo>> types;
    std::map<std::string, TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    // nullptr marks a short name that several types share.
    std::map<std::string, TypeInfo*, std::less<>> byShortName;
};

Registry& R() {
    // Built on the first call, so a registration that runs during static initialization finds the
    // table ready.
    static Registry r;
    return r;
}

}  // namespace

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    Registry& r = R();
    if (auto it = r.byName.find(name); it != r.byName.end()) return it->second;
    // Reached only when no full name matches. A shared short name returns its stored nullptr, the
    // same answer as an unknown name.
    if (auto it = r.byShortName.find(name); it != r.byShortName.end()) return it->second;
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) {
    Registry& r = R();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

// Looks up the exact dynamic type: an object of an unregistered subclass gives nullptr, not its
// registered base.
const TypeInfo* TypeRegistry::OfObject(const Object& obj) { return Find(std::type_index(typeid(obj))); }

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& t : R().types) out.push_back(t.get());
    return out;
}

TypeInfo* TypeRegistry::Register(TypeInfo info) {
    Registry& r = R();
    if (auto it = r.byType.find(info.cppType()); it != r.byType.end()) {
        LogErrorF("type {} registered twice; the first registration is kept", info.name());
        return it->second;
    }
    if (auto it = r.byName.find(info.name()); it != r.byName.end()) {
        LogErrorF("type name {} is taken by another class; the first registration is kept", info.name());
        return it->second;
    }
    // This empties info, so names and types are read through t from here on.
    auto owned = std::make_unique<TypeInfo>(std::move(info));
    TypeInfo* t = owned.get();
    r.types.push_back(std::move(owned));
    r.byName.emplace(t->name(), t);
    r.byType.emplace(t->cppType(), t);
    std::string shortName(t->shortName());
    if (shortName != t->name()) {
        auto [it, inserted] = r.byShortName.emplace(shortName, t);
        // With "A.Item" registered, "B.Item" finds "Item" present and turns it to nullptr; a third
        // such type leaves it so.
        if (!inserted) it->second = nullptr;
    }
    return t;
}

Component* TypeRegistry::AddComponentByName(GameObject& go, std::string_view typeName) {
    const TypeInfo* t = Find(typeName);
    if (!t || !t->isComponent() || !t->canCreate()) {
        LogErrorF("AddComponent: no creatable component type \"{}\"", typeName);
        return nullptr;
    }
    // The isComponent check above is what makes this downcast valid.
    auto* c = static_cast<Component*>(t->Create());
    go.AttachComponent(c);
    return c;
}

std::string TypeRegistration::NameFromCpp(std::string_view cppName) {
    while (!cppName.empty() && (cppName.front() == ':' || cppName.front() == ' ')) cppName.remove_prefix(1);
    // Drops the 8 characters of the prefix, so "::engine::ui::Button" ends up as "ui.Button".
    if (cppName.starts_with("engine::")) cppName.remove_prefix(8);
    std::string out;
    out.reserve(cppName.size());
    for (size_t i = 0; i < cppName.size(); ++i) {
        if (cppName[i] == ':' && i + 1 < cppName.size() && cppName[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else if (cppName[i] != ' ') {
            out.push_back(cppName[i]);
        }
    }
    return out;
}

namespace detail {

[[noreturn]] void ThrowMissing(const char* typeName) {
    throw MissingObject(std::string("missing object: the ") + typeName + " was destroyed or never set");
}

const char* DemangledName(const std::type_info& ti) {
    // Cached per type; the table lives for the whole run. Handles may be used on other threads.
    static std::mutex mu;
    static std::unordered_map<std::type_index, std::string> cache;
    // The returned pointer outlives the lock because entries are not erased and a rehash does not
    // move them.
    std::lock_guard lock(mu);
    auto it = cache.find(ti);
    if (it == cache.end()) {
        int status = 0;
        char* d = abi::__cxa_demangle(ti.name(), nullptr, nullptr, &status);
        // The raw name stands in when demangling fails. The text is copied before the buffer,
        // which comes from malloc, is freed.
        std::string name = status == 0 && d ? d : ti.name();
        std::free(d);
        it = cache.emplace(ti, std::move(name)).first;
    }
    return it->second.c_str();
}

}  // namespace detail

std::any TypeRegistry::InvokeStatic(std::string_view typeName, std::string_view method,
                                    std::span<const std::any> args) {
    const TypeInfo* t = Find(typeName);
    // Unknown and ambiguous type names throw the same exception type as a missing method.
    if (!t) throw std::invalid_argument("no type " + std::string(typeName));
    return t->InvokeStatic(method, args);
}

}  // namespace engine
