#pragma once
// The registry of the program's types. Each class registers once, in its .cpp:
//
//   CORV_TYPE(MyPanel, engine::Behaviour,
//       engine::Field("speed", &MyPanel::speed),
//       engine::Field("target", &MyPanel::target),
//       engine::Method("DisableObjs", &MyPanel::DisableObjs));
//
// CORV_TYPE_NAMED gives the name explicitly when it differs from the C++ one. Field tables
// chain from base to derived class.
#include <any>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/object/FieldCodec.h"
#include "engine/object/TypeInfo.h"

namespace engine {

class Component;

class TypeRegistry {
public:
    // By full name ("NetSocket.Handler") or, when unambiguous, by the short name ("Handler").
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index type);
    template <class T>
    static const TypeInfo* Of() {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of a live object (its dynamic type).
    static const TypeInfo* OfObject(const Object& obj);
    static std::vector<const TypeInfo*> All();

    // Adds a type; a second type of the same name or C++ type is refused (logged) and the
    // first kept. Returns the registered entry.
    static TypeInfo* Register(TypeInfo info);

    // Calls a static method of the named type (see TypeInfo::InvokeStatic); an unknown type
    // throws std::invalid_argument.
    static std::any InvokeStatic(std::string_view typeName, std::string_view method, std::span<const std::any> args);

    // A new component of the named type on go (nullptr, logged, when unknown or abstract).
    static Component* AddComponentByName(GameObject& go, std::string_view typeName);
};

// One entry of a registration: a field or a method.
struct TypeMember {
    enum class Kind { Field, Method, StaticMethod } kind = Kind::Field;
    FieldInfo field;
    MethodInfo method;
    StaticMethodInfo staticMethod;
};

template <class C, class M>
TypeMember Field(std::string name, M C::*member) {
    TypeMember m;
    m.kind = TypeMember::Kind::Field;
    m.field.name = std::move(name);
    m.field.set = [member](Object& o, const FieldValue& v, FieldContext& ctx) {
        return FieldCodec<M>::Read(v, static_cast<C&>(o).*member, ctx);
    };
    m.field.get = [member](const Object& o) { return FieldCodec<M>::Write(static_cast<const C&>(o).*member); };
    m.field.check = [](const FieldValue& v, FieldContext& ctx) {
        if constexpr (std::is_default_constructible_v<M>) {
            M probe{};
            return FieldCodec<M>::Read(v, probe, ctx);
        } else {
            return true;
        }
    };
    return m;
}

// Turns a script's callable handed to a call by name into the compiled callable type asked for
// (an empty value when it cannot); set by the script bridge, so that a door taking a callback
// can be called from a script.
using ScriptCallableConverter = std::any (*)(const std::any& value, const std::type_info& callable);
inline ScriptCallableConverter gScriptCallableConverter = nullptr;

namespace detail {
template <class A>
std::decay_t<A> MethodArg(const std::any& arg) {
    using D = std::decay_t<A>;
    if (const D* p = std::any_cast<D>(&arg)) return *p;
    // Numbers convert between kinds, as script calls do.
    if constexpr (std::is_arithmetic_v<D>) {
        if (auto p = std::any_cast<int>(&arg)) return D(*p);
        if (auto p = std::any_cast<float>(&arg)) return D(*p);
        if (auto p = std::any_cast<double>(&arg)) return D(*p);
        if (auto p = std::any_cast<int64_t>(&arg)) return D(*p);
        if (auto p = std::any_cast<bool>(&arg)) return D(*p);
    }
    if constexpr (std::is_same_v<D, std::string>) {
        if (auto p = std::any_cast<const char*>(&arg)) return std::string(*p);
    }
    if (!arg.has_value()) return D{};
    if (gScriptCallableConverter) {
        const std::any callable = gScriptCallableConverter(arg, typeid(D));
        if (const D* p = std::any_cast<D>(&callable)) return *p;
    }
    throw std::bad_any_cast();
}
}  // namespace detail

template <class C, class R>
TypeMember Method(std::string name, R (C::*fn)()) {
    TypeMember m;
    m.kind = TypeMember::Kind::Method;
    m.method.name = std::move(name);
    m.method.argCount = 0;
    m.method.call = [fn](Object& o, const std::any&) { (static_cast<C&>(o).*fn)(); };
    return m;
}
template <class C, class R, class A>
TypeMember Method(std::string name, R (C::*fn)(A)) {
    TypeMember m;
    m.kind = TypeMember::Kind::Method;
    m.method.name = std::move(name);
    m.method.argCount = 1;
    m.method.call = [fn](Object& o, const std::any& arg) { (static_cast<C&>(o).*fn)(detail::MethodArg<A>(arg)); };
    return m;
}

namespace detail {
template <class R, class... A, size_t... I>
std::any CallStatic(R (*fn)(A...), std::span<const std::any> args, std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
        fn(MethodArg<A>(args[I])...);
        return {};
    } else {
        return std::any(fn(MethodArg<A>(args[I])...));
    }
}
}  // namespace detail

// A static method of any number of arguments (numbers convert between kinds, as script calls do).
template <class R, class... A>
TypeMember StaticMethod(std::string name, R (*fn)(A...)) {
    TypeMember m;
    m.kind = TypeMember::Kind::StaticMethod;
    m.staticMethod.name = std::move(name);
    m.staticMethod.argCount = int(sizeof...(A));
    m.staticMethod.call = [fn, n = m.staticMethod.name](std::span<const std::any> args) -> std::any {
        if (args.size() != sizeof...(A))
            throw std::invalid_argument(n + " takes " + std::to_string(sizeof...(A)) + " arguments");
        return detail::CallStatic(fn, args, std::index_sequence_for<A...>{});
    };
    return m;
}

// Registers C (with base B) at start-up.
class TypeRegistration {
public:
    template <class C, class B>
    static TypeRegistration Make(std::string_view cppName, std::string name, std::vector<TypeMember> members) {
        static_assert(std::is_base_of_v<Object, C>, "registered types derive from engine::Object");
        static_assert(std::is_same_v<C, B> || std::is_base_of_v<B, C>, "base must be a base of the class");
        std::function<Object*()> factory;
        if constexpr (std::is_default_constructible_v<C> && !std::is_abstract_v<C>) factory = [] { return new C(); };
        if (name.empty()) name = NameFromCpp(cppName);
        TypeInfo info(std::move(name), typeid(C), std::is_same_v<C, B> ? std::type_index(typeid(void)) : typeid(B),
                      std::is_base_of_v<Component, C>, std::move(factory));
        for (auto& m : members) {
            if (m.kind == TypeMember::Kind::Field)
                info.AddField(std::move(m.field));
            else if (m.kind == TypeMember::Kind::Method)
                info.AddMethod(std::move(m.method));
            else
                info.AddStaticMethod(std::move(m.staticMethod));
        }
        return TypeRegistration(TypeRegistry::Register(std::move(info)));
    }
    const TypeInfo* info() const { return info_; }

    // "ns::Class" -> "ns.Class"; a leading "::" and the engine's own namespace are dropped.
    static std::string NameFromCpp(std::string_view cppName);

private:
    explicit TypeRegistration(const TypeInfo* info) : info_(info) {}
    const TypeInfo* info_;
};

}  // namespace engine

#define CORV_TYPE_CONCAT2(a, b) a##b
#define CORV_TYPE_CONCAT(a, b) CORV_TYPE_CONCAT2(a, b)
#define CORV_TYPE(Class, Base, ...)                                                                   \
    static const ::engine::TypeRegistration CORV_TYPE_CONCAT(corvTypeRegistration_, __COUNTER__) =        \
        ::engine::TypeRegistration::Make<Class, Base>(#Class, std::string(), {__VA_ARGS__})
#define CORV_TYPE_NAMED(Class, Base, Name, ...)                                                       \
    static const ::engine::TypeRegistration CORV_TYPE_CONCAT(corvTypeRegistration_, __COUNTER__) =        \
        ::engine::TypeRegistration::Make<Class, Base>(#Class, Name, {__VA_ARGS__})
