#pragma once
// Reads and writes non-public fields and properties, and calls non-public operations, by
// name. C++ has no reflection, so each class registers the members it lets others reach
// (and its base), in its .cpp; only registered members are found. The walk rules: the plain
// operations search the object's class, its base and the base's base; the Deep ones up to
// ten base classes; a missing member is std::out_of_range.
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

class ClassPrivateTool {
public:
    struct Member {
        std::string name;
        bool isStatic = false;
        bool isProperty = false;
        std::function<std::any(void* obj)> get;
        std::function<void(void* obj, const std::any&)> set;
    };
    struct Operation {
        std::string name;
        bool isStatic = false;
        std::vector<std::type_index> params;
        std::function<std::any(void* obj, const std::vector<std::any>& args)> call;
    };

    // Registration.
    template <class Derived, class Base>
    static void DeclareBase() {
        DeclareBase(typeid(Derived), typeid(Base));
    }
    template <class C, class M>
    static void RegisterField(std::string name, M C::*field) {
        Add(typeid(C), Member{std::move(name), false, false,
                              [field](void* o) { return std::any(static_cast<C*>(o)->*field); },
                              [field](void* o, const std::any& v) { static_cast<C*>(o)->*field = std::any_cast<M>(v); }});
    }
    template <class C, class M>
    static void RegisterStaticField(std::string name, M* field) {
        Add(typeid(C), Member{std::move(name), true, false, [field](void*) { return std::any(*field); },
                              [field](void*, const std::any& v) { *field = std::any_cast<M>(v); }});
    }
    static void RegisterProperty(std::type_index cls, std::string name, bool isStatic,
                                 std::function<std::any(void*)> get, std::function<void(void*, const std::any&)> set);
    static void RegisterOperation(std::type_index cls, Operation op);

    // Instance access, starting at the object's actual class.
    template <class T>
    static std::any GetPrivateField(T* obj, std::string_view name) {
        return FindMember(typeid(*obj), name, false, false, 3).get(DynamicStart(obj));
    }
    template <class T>
    static void SetPrivateField(T* obj, std::string_view name, const std::any& v) {
        FindMember(typeid(*obj), name, false, false, 3).set(DynamicStart(obj), v);
    }
    template <class T>
    static std::any GetPrivateFieldDeep(T* obj, std::string_view name) {
        return FindMember(typeid(*obj), name, false, false, 11).get(DynamicStart(obj));
    }
    template <class T>
    static std::any GetPrivateProperty(T* obj, std::string_view name) {
        return FindMember(typeid(*obj), name, false, true, 3).get(DynamicStart(obj));
    }
    template <class T>
    static void SetPrivateProperty(T* obj, std::string_view name, const std::any& v) {
        FindMember(typeid(*obj), name, false, true, 3).set(DynamicStart(obj), v);
    }
    template <class T>
    static std::any CallPrivateMethod(T* obj, std::string_view name, const std::vector<std::any>& args = {}) {
        return FindOperation(typeid(*obj), name, false, 3, nullptr).call(DynamicStart(obj), args);
    }
    template <class T>
    static std::any CallPrivateMethodDeep(T* obj, std::string_view name, const std::vector<std::any>& args = {}) {
        return FindOperation(typeid(*obj), name, false, 11, nullptr).call(DynamicStart(obj), args);
    }
    // The starting class by name and argument types, then its bases by name only.
    template <class T>
    static std::any CallPrivateMethodExact(T* obj, std::string_view name, const std::vector<std::any>& args = {}) {
        return FindExact(typeid(*obj), name, false, args, "CallPrivateMethodExact").call(DynamicStart(obj), args);
    }

    // Static access: the class itself (methods: the class and two bases).
    static std::any GetPrivateFieldStatic(std::type_index cls, std::string_view name);
    static void SetPrivateFieldStatic(std::type_index cls, std::string_view name, const std::any& v);
    static std::any CallPrivateMethodStatic(std::type_index cls, std::string_view name, const std::vector<std::any>& args = {});

private:
    template <class T>
    static void* DynamicStart(T* obj) {
        // Members were registered against the most derived object.
        if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<void*>(obj);
        else return obj;
    }
    static void DeclareBase(std::type_index derived, std::type_index base);
    static void Add(std::type_index cls, Member m);
    static const Member& FindMember(std::type_index start, std::string_view name, bool isStatic, bool property, int classes);
    static const Operation& FindOperation(std::type_index start, std::string_view name, bool isStatic, int classes,
                                          const std::vector<std::any>* exactArgs);
    static const Operation& FindExact(std::type_index start, std::string_view name, bool isStatic,
                                      const std::vector<std::any>& args, const char* what);
};
