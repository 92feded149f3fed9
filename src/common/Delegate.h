#pragma once
// A listener or action: a callable plus its identity (receiver object, operation). Two
// delegates made separately for the same object and member function compare equal, so a
// component removes its listener by building a fresh one. A delegate made from a bare
// callable has an identity of its own (equal only to its copies) unless a key is given.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace common {

namespace detail {
template <auto M>
struct MemberTag {
    static inline const char id = 0;
};
const void* NextAnonymousKey();
std::string DemangledName(const char* mangled);
template <class... A>
struct SignatureTag {
    static inline const char id = 0;
};
}  // namespace detail

template <class... A>
class Delegate {
public:
    using Fn = std::function<void(A...)>;

    Delegate() = default;
    // A callable without a receiver: unique identity.
    template <class F, class = std::enable_if_t<std::is_invocable_v<F&, A...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate>>>
    Delegate(F&& f) : key_(detail::NextAnonymousKey()), fn_(std::forward<F>(f)) {}
    // A callable with an explicit identity.
    Delegate(const void* target, const void* key, Fn fn) : target_(target), key_(key), fn_(std::move(fn)) {}

    // obj->Method, identified by (obj, Method).
    template <auto Method, class C>
    static Delegate Bind(C* obj) {
        return Delegate(obj, &detail::MemberTag<Method>::id, [obj](A... a) { (obj->*Method)(a...); });
    }
    // A free or static function, identified by the function.
    template <auto Func>
    static Delegate Static() {
        return Delegate(nullptr, &detail::MemberTag<Func>::id, [](A... a) { Func(a...); });
    }

    explicit operator bool() const { return bool(fn_); }
    template <class... U>
    void operator()(U&&... a) const {
        fn_(std::forward<U>(a)...);
    }
    friend bool operator==(const Delegate& x, const Delegate& y) { return x.target_ == y.target_ && x.key_ == y.key_; }

    const void* Target() const { return target_; }
    // The identity as a value, for maps keyed by action.
    std::pair<const void*, const void*> Key() const { return {target_, key_}; }
    // Identity of the signature: equal for delegates of exactly the same argument types.
    static const void* Signature() { return &detail::SignatureTag<A...>::id; }
    static std::string TypeName() {
        std::string s = "Delegate<";
        bool first = true;
        ((s += (first ? "" : ", "), s += detail::DemangledName(typeid(A).name()), first = false), ...);
        return s + ">";
    }

private:
    const void* target_ = nullptr;
    const void* key_ = nullptr;
    Fn fn_;
};

// The no-argument action.
using Action = Delegate<>;

}  // namespace common
