#pragma once
// Reads and writes non-public fields and properties, and calls non-public operations, by
// name. C++ has no reflection, so each class registers the members it lets others reach
// (and its base), in its .cpp; only registered members are found. A lookup in one class finds
// what it declares and the protected members of all its bases. The walk rules: the plain
// operations search the object's class, its base and the base's base; the Deep ones up to
// ten base classes; a missing member is std::out_of_range.
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

class ClassPrivateTool {
public:
    struct Member {
        std::string name;
        bool isStatic = false;
        bool isProperty = false;
        std::function<std::any(void* obj)> get;
        std::function<void(void* obj, const std::any&)> set;
        // Not private to its class (protected): a lookup in a derived class finds it too.
        bool inherited = false;
    };
    struct Operation {
        std::string name;
        bool isStatic = false;
        std::vector<std::type_index> params;
        std::function<std::any(void* obj, const std::vector<std::any>& args)> call;
        // Not private to its class (protected): a lookup in a derived class finds it too.
        bool inherited = false;
    };

    // Registration.
    template <class Derived, class Base>
    static void DeclareBase() {
        static_assert(std::is_base_of_v<Base, Derived>, "Base must be a base of Derived");
        // The walk steps from a Derived to its Base part, which need not start where the Derived does.
        DeclareBase(typeid(Derived), typeid(Base),
                    [](void* p) -> void* { return p ? static_cast<Base*>(static_cast<Derived*>(p)) : nullptr; });
    }
    template <class C, class M>
    static void RegisterField(std::string name, M C::*field) {
        Add(typeid(C), Member{std::move(name), false, false,
                              [field](void* o) { return std::any(static_cast<C*>(o)->*field); },
                              [field](void* o, const std::any& v) { static_cast<C*>(o)->*field = std::any_cast<M>(v); }});
    }
    // A protected field: found from every derived class as well.
    template <class C, class M>
    static void RegisterProtectedField(std::string name, M C::*field) {
        Add(typeid(C), Member{std::move(name), false, false,
                              [field](void* o) { return std::any(static_cast<C*>(o)->*field); },
                              [field](void* o, const std::any& v) { static_cast<C*>(o)->*field = std::any_cast<M>(v); },
                              true});
    }
    template <class C, class M>
    static void RegisterStaticField(std::string name, M* field) {
        Add(typeid(C), Member{std::move(name), true, false, [field](void*) { return std::any(*field); },
                              [field](void*, const std::any& v) { *field = std::any_cast<M>(v); }});
    }
    // The accessors of an instance member receive a pointer to cls's part of the object.
    static void RegisterProperty(std::type_index cls, std::string name, bool isStatic,
                                 std::function<std::any(void*)> get, std::function<void(void*, const std::any&)> set,
                                 bool inherited = false);
    static void RegisterOperation(std::type_index cls, Operation op);

    // Instance access, starting at the object's actual class.
    template <class T>
    static std::any GetPrivateField(T* obj, std::string_view name) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, false, 3);
        return m->get(at);
    }
    template <class T>
    static void SetPrivateField(T* obj, std::string_view name, const std::any& v) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, false, 3);
        m->set(at, v);
    }
    template <class T>
    static std::any GetPrivateFieldDeep(T* obj, std::string_view name) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, false, 11);
        return m->get(at);
    }
    template <class T>
    static void SetPrivateFieldDeep(T* obj, std::string_view name, const std::any& v) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, false, 11);
        m->set(at, v);
    }
    template <class T>
    static std::any GetPrivateProperty(T* obj, std::string_view name) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, true, 3);
        return m->get(at);
    }
    template <class T>
    static void SetPrivateProperty(T* obj, std::string_view name, const std::any& v) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, true, 3);
        m->set(at, v);
    }
    template <class T>
    static std::any GetPrivatePropertyDeep(T* obj, std::string_view name) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, true, 11);
        return m->get(at);
    }
    template <class T>
    static void SetPrivatePropertyDeep(T* obj, std::string_view name, const std::any& v) {
        auto [m, at] = FindMember(typeid(*obj), DynamicStart(obj), name, false, true, 11);
        m->set(at, v);
    }
    template <class T>
    static std::any CallPrivateMethod(T* obj, std::string_view name, const std::vector<std::any>& args = {}) {
        auto [op, at] = FindOperation(typeid(*obj), DynamicStart(obj), name, false, 3);
        return op->call(at, args);
    }
    template <class T>
    static std::any CallPrivateMethodDeep(T* obj, std::string_view name, const std::vector<std::any>& args = {}) {
        auto [op, at] = FindOperation(typeid(*obj), DynamicStart(obj), name, false, 11);
        return op->call(at, args);
    }
    // The starting class by name and argument types, then its bases by name only.
    template <class T>
    static std::any CallPrivateMethodExact(T* obj, std::string_view name, const std::vector<std::any>& args = {}) {
        auto [op, at] = FindExact(typeid(*obj), DynamicStart(obj), name, false, args, "CallPrivateMethodExact");
        return op->call(at, args);
    }

    // Static access: the class itself (methods: the class and two bases).
    static std::any GetPrivateFieldStatic(std::type_index cls, std::string_view name);
    static void SetPrivateFieldStatic(std::type_index cls, std::string_view name, const std::any& v);
    static std::any GetPrivatePropertyStatic(std::type_index cls, std::string_view name);
    static void SetPrivatePropertyStatic(std::type_index cls, std::string_view name, const std::any& v);
    static std::any CallPrivateMethodStatic(std::type_index cls, std::string_view name, const std::vector<std::any>& args = {});
    static std::any CallPrivateMethodExactStatic(std::type_index cls, std::string_view name,
                                                 const std::vector<std::any>& args = {});

private:
    using ToBase = void* (*)(void*);
    template <class T>
    static void* DynamicStart(T* obj) {
        // The walk starts at the most derived class, so at the whole object.
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<void*>(obj);
        else return obj;
    }
    static void DeclareBase(std::type_index derived, std::type_index base, ToBase toBase);
    static void Add(std::type_index cls, Member m);
    // What was found and the object as the class that declares it.
    static std::pair<const Member*, void*> FindMember(std::type_index start, void* obj, std::string_view name,
                                                      bool isStatic, bool property, int classes);
    static std::pair<const Operation*, void*> FindOperation(std::type_index start, void* obj, std::string_view name,
                                                            bool isStatic, int classes);
    static std::pair<const Operation*, void*> FindExact(std::type_index start, void* obj, std::string_view name,
                                                        bool isStatic, const std::vector<std::any>& args, const char* what);
};
